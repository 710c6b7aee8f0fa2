#!/usr/bin/env bash
# Builds and runs the benchmarks (not part of the tests).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
for b in build/bench/bench_*; do
  [ -x "$b" ] && "$b" "$@"
done
