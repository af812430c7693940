#!/usr/bin/env bash
# Set-up, build and the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
WERROR=OFF
if [ "${CI:-}" = "true" ]; then WERROR=ON; fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIXTEL_WERROR=$WERROR
cmake --build build
ctest --test-dir build --output-on-failure -j2
bash scripts/test-i386.sh
bash scripts/test-windows.sh
bash scripts/test-sanitizers.sh
bash scripts/fuzz.sh 20
