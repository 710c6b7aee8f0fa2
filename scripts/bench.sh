#!/usr/bin/env bash
# Builds and runs the benchmarks (not part of the tests) in their own build folder,
# build-bench (the `bench` preset: the pure C++ layers and bench/, no Qt side).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
[ -f build-bench/CMakeCache.txt ] || cmake --preset bench >/dev/null
cmake --build --preset bench
for b in build-bench/bench/bench_*; do
  [ -x "$b" ] && "$b" "$@"
done
