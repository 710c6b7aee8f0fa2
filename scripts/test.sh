#!/usr/bin/env bash
# Sets up and builds what is missing, then runs every test; then the rules' tests and the
# replays of the fuzz corpus once more under ASan and UBSan, from a build of their own
# (build-asan-core). EMBERLOOM_SKIP_SANITIZERS=1 leaves that second run out.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
ctest --preset default "$@"
if [ "${EMBERLOOM_SKIP_SANITIZERS:-0}" != 1 ]; then
  cmake --preset asan-core >/dev/null
  cmake --build --preset asan-core -j2 >build-asan-core/build.log 2>&1 || { tail -n 40 build-asan-core/build.log; exit 1; }
  ctest --preset asan-core "$@"
fi
