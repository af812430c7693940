#!/usr/bin/env bash
# The Windows builds under Wine. Builds `brixtel.exe` and the engine and
# command-line tests for 64-bit Windows and `brixtel.exe` for 32-bit Windows
# (scripts/build-windows.sh, without the window), runs the tests of the 64-bit
# build, and profiles the bundled example with both programs: the 64-bit
# result is the x86-64 Linux build's, the 32-bit one the Linux
# `--dialect 32` result, byte for byte apart from the two timing lines; a
# run given Windows paths (Z:\...) differs only in the lines naming files.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
X64_DIR="${BUILD_DIR:-build}"
WERROR=OFF
if [ "${CI:-}" = "true" ]; then WERROR=ON; fi
export WERROR

if ! command -v wine >/dev/null || ! command -v x86_64-w64-mingw32-g++-posix >/dev/null; then
  bash scripts/setup.sh
fi

bash scripts/build-windows.sh --arch x64
bash scripts/build-windows.sh --arch x86 --no-tests

source scripts/example-results.sh
build_linux_brixtel

# WordNet's files beside the programs, where the package puts them.
source scripts/windows-forms-data.sh
for dir in build-win-x64/tests build-win-x64/tests/cli build-win-x64/src/cli; do copy_forms_data "$dir"; done

source scripts/wine-env.sh
work="$(mktemp -d)"
trap 'stop_wine; rm -rf "$work"' EXIT
start_wine

echo "== Windows x64 engine tests (under Wine)"
on_windows build-win-x64/tests/engine_tests.exe --gtest_brief=1
echo "== Windows x64 command-line tests (under Wine)"
on_windows build-win-x64/tests/cli/cli_tests.exe --gtest_brief=1

linux_brixtel="$root/$X64_DIR/src/cli/brixtel"
example=("$root"/examples/corpus/*.txt)
profile example-linux "$linux_brixtel" -- "${example[@]}"
profile example-linux-32 "$linux_brixtel" -- --dialect 32 "${example[@]}"
# The same paths as the Linux runs (Wine finds them on its drive Z:), so that
# the results are the same byte for byte, file names included.
profile example-win64 on_windows "$root/build-win-x64/src/cli/brixtel.exe" -- "${example[@]}"
profile example-win32 on_windows "$root/build-win-x86/src/cli/brixtel.exe" -- "${example[@]}"
expect_same_result example-win64 example-linux "The bundled example, Windows x64 against Linux"
expect_same_result example-win32 example-linux-32 "The bundled example, Windows x86 against Linux --dialect 32"
profile example-linux-forms "$linux_brixtel" -- --forms en "${example[@]}"
profile example-win64-forms on_windows "$root/build-win-x64/src/cli/brixtel.exe" -- --forms en "${example[@]}"
expect_same_result example-win64-forms example-linux-forms "The bundled example with --forms en, Windows x64 against Linux"

# Windows paths (Z:\...), as a user gives them: the same result apart from the
# lines that name the files.
mapfile -t windows_example < <(windows_path "${example[@]}")
PROFILE_ROOT="$(windows_path "$root/examples")" profile example-win64-paths \
  on_windows "$root/build-win-x64/src/cli/brixtel.exe" -- "${windows_example[@]}"
expect_same_unnamed example-win64-paths example-linux "The bundled example with Windows paths"
