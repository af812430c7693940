#!/usr/bin/env bash
# Set-up, build, and a profiling run of the bundled example.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target brixtel
./build/src/app/cli/brixtel --help
