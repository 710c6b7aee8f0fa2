#!/usr/bin/env bash
# Sets up and builds what is missing for the program (nothing when nothing changed), then
# starts Emberloom.
set -euo pipefail
[[ $0 == */* ]] && cd "${0%/*}"
cd ..
scripts/setup.sh --program
exec build/emberloom "$@"
