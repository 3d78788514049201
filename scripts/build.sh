#!/usr/bin/env bash
# Configures and builds everything (program, tests, tools, benchmarks) into build/.
# CAMBREL_WARNINGS_AS_ERRORS=ON (as CI sets it) makes every warning an error.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE="${BUILD_TYPE:-RelWithDebInfo}" \
  -DCAMBREL_WARNINGS_AS_ERRORS="${CAMBREL_WARNINGS_AS_ERRORS:-OFF}" >/dev/null
cmake --build build -j "$(nproc)"
