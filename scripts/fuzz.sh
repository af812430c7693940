#!/usr/bin/env bash
# Builds the libFuzzer targets of fuzz/ with clang and runs each for a bounded
# time, starting from its seed corpus under fuzz/corpus/. Argument: seconds per
# target (default 20). A crash, a sanitizer report, a leak or a hang fails the
# script; the input that caused it is kept in the build folder's artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_EACH=${1:-20}
BUILD=${BRIXTEL_FUZZ_BUILD:-build-fuzz}
FLAGS="-O1 -g -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all"
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
  -DBRIXTEL_BUILD_GUI=OFF -DBRIXTEL_BUILD_TESTS=OFF -DBRIXTEL_BUILD_BENCH=OFF -DBRIXTEL_BUILD_FUZZ=ON \
  -DCMAKE_CXX_FLAGS="$FLAGS" >/dev/null
TARGETS="base_list letter_settings line_matcher list_tools unicode_text"
cmake --build "$BUILD" -j2 --target $(for t in $TARGETS; do printf '%s_fuzz ' "$t"; done)

mkdir -p "$BUILD/artifacts"
status=0
for target in $TARGETS; do
  found="$BUILD/corpus/$target"  # inputs the fuzzer finds; the seeds stay as they are
  mkdir -p "$found"
  log="$BUILD/$target.log"
  if "$BUILD/fuzz/${target}_fuzz" -max_total_time="$SECONDS_EACH" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
    -artifact_prefix="$BUILD/artifacts/${target}-" "$found" "fuzz/corpus/$target" >"$log" 2>&1; then
    echo "fuzz $target: $(grep -E '^#[0-9]+.*DONE' "$log" | tail -1 || true)"
  else
    echo "fuzz $target: FAILED"
    tail -60 "$log"
    status=1
  fi
done
exit $status
