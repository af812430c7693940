#!/usr/bin/env bash
# Builds the 32-bit x86 (i386) variant: engine tests, `brixtel` and the window.
# Runs the engine tests under it. Then profiles the bundled example with the
# i386 `brixtel` and checks that its result file is the x86-64 build's
# `brixtel --dialect 32` result, byte for byte apart from the two timing lines.
# A second, small run shows that the i386 default is the 32-bit tokenizer and
# not the 64-bit one.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
I386_DIR="${I386_BUILD_DIR:-build-i386}"
X64_DIR="${BUILD_DIR:-build}"

if ! dpkg -s g++-multilib libgtest-dev:i386 qt6-base-dev:i386 qt6-charts-dev:i386 >/dev/null 2>&1; then
  bash scripts/setup.sh
fi
WERROR=OFF
if [ "${CI:-}" = "true" ]; then WERROR=ON; fi

# Release at -O2, as Debian builds its packages (GCC 12 at -O3 reports false
# -Wrestrict warnings in i386 std::string code).
cmake -S . -B "$I386_DIR" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-i386.cmake \
  -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
  -DBRIXTEL_BUILD_BENCH=OFF -DBRIXTEL_WERROR=$WERROR
cmake --build "$I386_DIR" -j2 --target engine_tests brixtel BrixtelApp

source scripts/example-results.sh
build_linux_brixtel

# The i386 programs run under the emulator the toolchain chose, if it chose one.
emulator="$(sed -n 's/^CMAKE_CROSSCOMPILING_EMULATOR:[A-Z]*=//p' "$I386_DIR/CMakeCache.txt")"
run_i386() { ${emulator:+"$emulator"} "$@"; }

echo "== i386 engine tests${emulator:+ (under $emulator)}"
run_i386 "$I386_DIR/tests/engine_tests" --gtest_brief=1

i386_brixtel="$root/$I386_DIR/src/cli/brixtel"
x64_brixtel="$root/$X64_DIR/src/cli/brixtel"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

example=("$root"/examples/corpus/*.txt)
profile example-i386 run_i386 "$i386_brixtel" -- "${example[@]}"
profile example-x64-32 "$x64_brixtel" -- --dialect 32 "${example[@]}"
expect_same_result example-i386 example-x64-32 "The bundled example, i386 against x86-64 --dialect 32"

# A collocation split by a full stop counts under the 64-bit tokenizer only.
probe="$work/probe.txt"
printf 'We had to take. Notes were kept by hand.\r\n' >"$probe"
profile probe-i386 run_i386 "$i386_brixtel" -- "$probe"
profile probe-x64-32 "$x64_brixtel" -- --dialect 32 "$probe"
profile probe-x64-64 "$x64_brixtel" -- --dialect 64 "$probe"
if ! same_result probe-i386 probe-x64-32 || same_result probe-i386 probe-x64-64; then
  echo "The i386 build does not tokenize as the 32-bit program by default"
  exit 1
fi
echo "== i386 default tokenizer is the 32-bit one"
