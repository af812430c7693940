#!/usr/bin/env bash
# The Windows deliveries: for 64-bit (x64) and 32-bit (x86) Windows an
# installer made with NSIS and a portable zip of the same files, in
# build-win-pkg/. Builds the programs with the window first
# (scripts/build-windows.sh --gui, which builds Qt into its cache the first
# time), and the tests of the window.
#
# Then, under Wine, for each build: the window's tests on the offscreen
# platform, and the installer itself: a silent install, the installed
# `brixtel.exe` profiles the bundled example (the result must be the Linux
# build's, or its `--dialect 32` result for x86), and a silent uninstall must
# leave no file, start-menu entry or registry key behind.
#
# Usage: scripts/package-windows.sh [--arch x64|x86]...
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
PKG_DIR="${PKG_DIR:-build-win-pkg}"
CACHE="${BRIXTEL_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/brixtel-windows}"
X64_DIR="${BUILD_DIR:-build}"

arches=()
while [ $# -gt 0 ]; do
  case "$1" in
    --arch) arches+=("$2"); shift 2 ;;
    *) echo "package-windows.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
if [ ${#arches[@]} -eq 0 ]; then arches=(x64 x86); fi

if ! command -v makensis >/dev/null || ! command -v zip >/dev/null || ! command -v wine >/dev/null; then
  bash scripts/setup.sh
fi
version="$(sed -n 's/^project(BrixtelApp VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"

triple_of() { case "$1" in x64) echo x86_64-w64-mingw32 ;; x86) echo i686-w64-mingw32 ;; esac; }
gcc_dll_of() { case "$1" in x64) echo libgcc_s_seh-1.dll ;; x86) echo libgcc_s_dw2-1.dll ;; esac; }

# What BrixtelApp.exe needs beside it. Debian's Qt has no deployment helper,
# so the list is kept here; check_imports below fails if it falls short.
QT_DLLS=(Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll Qt6Charts.dll Qt6OpenGL.dll Qt6OpenGLWidgets.dll)
QT_PLUGINS=(platforms/qwindows.dll styles/qwindowsvistastyle.dll imageformats/qico.dll
  imageformats/qjpeg.dll imageformats/qgif.dll)

# stage ARCH DIR: the install folder's files in DIR.
stage() {
  local arch="$1" dir="$2" triple qt build
  triple="$(triple_of "$arch")"
  qt="$CACHE/$arch/qt"
  build="build-win-$arch"
  rm -rf "$dir"
  mkdir -p "$dir"
  cp "$build/src/cli/brixtel.exe" "$build/src/gui/BrixtelApp.exe" "$dir/"
  local dll plugin
  for dll in "${QT_DLLS[@]}"; do cp "$qt/bin/$dll" "$dir/"; done
  for plugin in "${QT_PLUGINS[@]}"; do
    mkdir -p "$dir/$(dirname "$plugin")"
    cp "$qt/plugins/$plugin" "$dir/$plugin"
  done
  # The MinGW runtime Qt's DLLs were linked with (the programs carry their own).
  cp "/usr/lib/gcc/$triple/12-posix/libstdc++-6.dll" "/usr/lib/gcc/$triple/12-posix/$(gcc_dll_of "$arch")" \
    "/usr/$triple/lib/libwinpthread-1.dll" "$dir/"
  mkdir -p "$dir/examples"
  cp -r examples/. "$dir/examples/"
  cp README.md "$dir/README.md"
  copy_forms_data "$dir"
  "$triple-strip" "$dir"/*.exe "$dir"/*.dll "$dir"/*/*.dll
}

# check_imports ARCH DIR: every DLL that a program or DLL in DIR imports is in
# DIR or is one of Windows' own (in the Wine prefix's system folder, or an API
# set, api-ms-win-*, which Windows resolves itself).
check_imports() {
  local arch="$1" dir="$2" system missing=0 file dll
  if [ "$arch" = x64 ]; then system="$WINEPREFIX/drive_c/windows/system32"; else system="$WINEPREFIX/drive_c/windows/syswow64"; fi
  while IFS= read -r file; do
    while IFS= read -r dll; do
      case "${dll,,}" in api-ms-win-*|ext-ms-win-*) continue ;; esac
      if [ ! -e "$dir/$dll" ] && [ -z "$(find "$system" -maxdepth 1 -iname "$dll" -print -quit)" ]; then
        echo "$file needs $dll, which the installer lacks"
        missing=1
      fi
    done < <("$(triple_of "$arch")-objdump" -p "$file" | sed -n 's/^\s*DLL Name: //p')
  done < <(find "$dir" -iname '*.exe' -o -iname '*.dll')
  [ $missing -eq 0 ]
}

# uninstall_list DIR: NSIS lines removing each file of DIR, then its folders.
uninstall_list() {
  local dir="$1"
  (cd "$dir" && find . -type f | sed 's|^\./||; s|/|\\|g' | sort | sed 's|.*|  Delete "$INSTDIR\\&"|')
  (cd "$dir" && find . -mindepth 1 -type d | sed 's|^\./||; s|/|\\|g' | sort -r | sed 's|.*|  RMDir "$INSTDIR\\&"|')
}

# run_window_tests ARCH: the window's tests on the offscreen platform, with
# Qt's DLLs and plugins from the cache and the MinGW runtime DLLs found
# through WINEPATH (Wine hands a Windows program no other variable of this
# shell, so the platform is an argument). Qt's test log goes to a file. The
# offscreen platform reads its fonts from Qt's lib/fonts: Debian's DejaVu
# fonts there, as the Linux tests get them through fontconfig.
run_window_tests() {
  local arch="$1" triple test name log failed=0
  triple="$(triple_of "$arch")"
  ln -sfn /usr/share/fonts/truetype/dejavu "$CACHE/$arch/qt/lib/fonts"
  local dll_path
  dll_path="$(windows_path "$CACHE/$arch/qt/bin");$(windows_path "/usr/lib/gcc/$triple/12-posix");$(windows_path "/usr/$triple/lib")"
  echo "== Windows $arch window tests (offscreen, under Wine)"
  for test in "build-win-$arch"/tests/gui/*_test.exe; do
    name="$(basename "$test" .exe)"
    log="$work/$name-$arch.txt"
    # A test function that hangs is ended by Qt Test after 5 minutes.
    if WINEPATH="$dll_path" WINE_TIMEOUT=1800 \
         on_windows "$test" -platform offscreen -o "$(windows_path "$log"),txt" >/dev/null 2>&1; then
      echo "$name: $(grep -a '^Totals:' "$log" || echo passed)"
    else
      echo "$name failed:"
      grep -a -A3 -e '^FAIL!' -e '^Totals:' "$log" || echo "(no test log)"
      failed=1
    fi
  done
  [ $failed -eq 0 ]
}

# try_installer ARCH INSTALLER: install silently, profile the example with the
# installed program, uninstall silently and look for leftovers.
try_installer() {
  local arch="$1" installer="$2" dir windows_dir linux_args=() expected
  if [ "$arch" = x64 ]; then windows_dir='C:\Program Files\BrixtelApp'; else windows_dir='C:\Program Files (x86)\BrixtelApp'; fi
  dir="$(winepath --unix "$windows_dir" 2>/dev/null)"
  echo "== Windows $arch installer: silent install (under Wine)"
  on_windows "$installer" /S
  wineserver --wait
  [ -f "$dir/brixtel.exe" ] && [ -f "$dir/uninstall.exe" ] || { echo "The installer did not install into $windows_dir"; exit 1; }
  local menu="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/BrixtelApp"
  [ -f "$menu/BrixtelApp.lnk" ] || { echo "The installer made no start-menu entry"; exit 1; }
  # The 32-bit installer writes to the registry's 32-bit view.
  local key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\BrixtelApp' view=/reg:64
  if [ "$arch" = x86 ]; then view=/reg:32; fi
  wine reg query "$key" "$view" >/dev/null 2>&1 || { echo "The installer wrote no uninstall registry key"; exit 1; }

  local examples example=()
  examples="$(windows_path "$dir/examples")"
  local file
  for file in "$dir"/examples/corpus/*.txt; do example+=("$(windows_path "$file")"); done
  PROFILE_ROOT="$examples" profile "installed-$arch" on_windows "$dir/brixtel.exe" -- "${example[@]}"
  if [ "$arch" = x86 ]; then linux_args=(--dialect 32); fi
  expected="linux-$arch"
  profile "$expected" "$root/$X64_DIR/src/cli/brixtel" -- "${linux_args[@]}" "$root"/examples/corpus/*.txt
  expect_same_unnamed "installed-$arch" "$expected" "The bundled example, installed Windows $arch program against Linux"

  echo "== Windows $arch installer: silent uninstall"
  on_windows "$dir/uninstall.exe" /S
  wineserver --wait
  if [ -e "$dir" ] || [ -e "$menu" ]; then
    echo "The uninstaller left files behind:"
    find "$dir" "$menu" 2>/dev/null || true
    exit 1
  fi
  if wine reg query "$key" "$view" >/dev/null 2>&1; then
    echo "The uninstaller left its registry key behind"
    exit 1
  fi
  echo "== Windows $arch installer: nothing left after the uninstall"
}

for arch in "${arches[@]}"; do
  bash scripts/build-windows.sh --gui --arch "$arch"
done
source scripts/example-results.sh
source scripts/windows-forms-data.sh
build_linux_brixtel

source scripts/wine-env.sh
work="$(mktemp -d)"
trap 'stop_wine; rm -rf "$work"' EXIT
start_wine
mkdir -p "$PKG_DIR"
window_tests_failed=()

for arch in "${arches[@]}"; do
  name="BrixtelApp-$version-windows-$arch"
  staged="$PKG_DIR/$name"
  stage "$arch" "$staged"
  check_imports "$arch" "$staged"
  uninstall_list "$staged" >"$PKG_DIR/$name-uninstall.nsh"
  makensis -V2 -DARCH="$arch" -DVERSION="$version" -DSTAGE="$root/$staged" \
    -DSTAGE_LIST="$root/$PKG_DIR/$name-uninstall.nsh" -DOUTFILE="$root/$PKG_DIR/$name-setup.exe" \
    packaging/windows/installer.nsi
  rm -f "$PKG_DIR/$name-portable.zip"
  (cd "$PKG_DIR" && zip -qr "$name-portable.zip" "$name")

  # The installer is tried even when a window test fails; the script fails
  # at the end.
  run_window_tests "$arch" || window_tests_failed+=("$arch")
  try_installer "$arch" "$root/$PKG_DIR/$name-setup.exe"
done
ls -l "$PKG_DIR"/*.exe "$PKG_DIR"/*.zip
if [ ${#window_tests_failed[@]} -gt 0 ]; then
  echo "Window tests failed under Wine for: ${window_tests_failed[*]}"
  exit 1
fi
