#!/usr/bin/env bash
# Builds the engine and command-line tests with AddressSanitizer and
# UndefinedBehaviorSanitizer in a build folder of their own and runs them.
# Any sanitizer report fails the script, also one from a child process (the
# tests run the real `brixtel` program): reports are logged to files, which
# must stay absent.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD=${BRIXTEL_ASAN_BUILD:-build-asan}
FLAGS="-O1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DBRIXTEL_BUILD_GUI=OFF -DBRIXTEL_BUILD_BENCH=OFF \
  -DCMAKE_CXX_FLAGS="$FLAGS" -DCMAKE_EXE_LINKER_FLAGS="$FLAGS" >/dev/null
cmake --build "$BUILD" -j2

REPORTS="$PWD/$BUILD/sanitizer-reports"
rm -rf "$REPORTS"
mkdir -p "$REPORTS"
export ASAN_OPTIONS="log_path=$REPORTS/asan:abort_on_error=1:detect_leaks=1:strict_string_checks=1"
export UBSAN_OPTIONS="log_path=$REPORTS/ubsan:print_stacktrace=1:halt_on_error=1"
status=0
ctest --test-dir "$BUILD" --output-on-failure -j2 || status=$?
if [ -n "$(ls -A "$REPORTS")" ]; then
  echo "Sanitizer reports:"
  for report in "$REPORTS"/*; do
    echo "== $report"
    cat "$report"
  done
  status=1
fi
exit $status
