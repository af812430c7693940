#!/usr/bin/env bash
# Set-up, build, and a profiling run of the bundled example.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --target brixtel
mkdir -p build/example
./build/src/cli/brixtel profile --root examples --out build/example/result examples/corpus/*.txt
echo
echo "Result file: build/example/result_collo.txt"
