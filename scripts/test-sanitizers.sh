#!/usr/bin/env bash
# Builds the tests with sanitizers in build folders of their own and runs them:
# the engine and command-line tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, then the engine tests, which scan files on
# several threads, under ThreadSanitizer. Any sanitizer report fails the
# script, also one from a child process (the tests run the real `brixtel`
# program): reports are logged to files, which must stay absent.
set -euo pipefail
cd "$(dirname "$0")/.."
status=0

# Configures and builds BUILD with FLAGS (targets: the rest), and empties its
# report folder, whose path it prints.
sanitized_build() {
  local build=$1 flags=$2
  shift 2
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DBRIXTEL_BUILD_GUI=OFF -DBRIXTEL_BUILD_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" >/dev/null
  cmake --build "$build" -j2 "$@" >&2
  local reports="$PWD/$build/sanitizer-reports"
  rm -rf "$reports"
  mkdir -p "$reports"
  echo "$reports"
}

# Prints the reports in folder $1 and marks the run failed when there are any.
check_reports() {
  if [ -n "$(ls -A "$1")" ]; then
    echo "Sanitizer reports:"
    for report in "$1"/*; do
      echo "== $report"
      cat "$report"
    done
    status=1
  fi
}

ASAN_BUILD=${BRIXTEL_ASAN_BUILD:-build-asan}
reports=$(sanitized_build "$ASAN_BUILD" \
  "-O1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer")
ASAN_OPTIONS="log_path=$reports/asan:abort_on_error=1:detect_leaks=1:strict_string_checks=1" \
UBSAN_OPTIONS="log_path=$reports/ubsan:print_stacktrace=1:halt_on_error=1" \
  ctest --test-dir "$ASAN_BUILD" --output-on-failure -j2 || status=$?
check_reports "$reports"

TSAN_BUILD=${BRIXTEL_TSAN_BUILD:-build-tsan}
reports=$(sanitized_build "$TSAN_BUILD" "-O1 -fsanitize=thread -fno-omit-frame-pointer" --target engine_tests)
TSAN_OPTIONS="log_path=$reports/tsan:halt_on_error=1" "$TSAN_BUILD/tests/engine_tests" --gtest_brief=1 || status=$?
check_reports "$reports"
exit $status
