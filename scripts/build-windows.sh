#!/usr/bin/env bash
# Cross-builds BrixtelApp for Windows with Debian's MinGW-w64 compilers:
# `brixtel.exe` and the engine and command-line tests, and with --gui the
# window `BrixtelApp.exe`, for 64-bit (x64) and 32-bit (x86) Windows. The
# 32-bit build tokenizes as the 32-bit program by default, as on Linux.
#
# The dependencies are built from the sources of Debian's own packages
# (`apt-get source`, with the deb-src lines scripts/setup.sh adds) once into a
# cache folder outside the clone, which later runs reuse: ICU (its common
# library, static, with the data the program uses), Minizip (from zlib's source), libxlsxwriter, GoogleTest, Hunspell,
# Highway where the engine uses it, and with --gui Qt's base and Charts
# modules. zlib itself is Debian's libz-mingw-w64-dev.
#
# Usage: scripts/build-windows.sh [--arch x64|x86]... [--gui] [--no-tests] [--deps-only]
#   --arch       the builds to make (both unless named)
#   --no-tests   the programs only, not the test programs (nor GoogleTest)
#   --deps-only  fill the cache only
#   --gui     also Qt and the window (Qt takes a quarter of an hour per build
#             on two cores the first time)
# Environment: BRIXTEL_WINDOWS_CACHE (the cache folder, default
# ~/.cache/brixtel-windows), JOBS (parallel jobs, default 2), WERROR=ON.
# The builds go to build-win-x64 and build-win-x86 in the clone.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
CACHE="${BRIXTEL_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/brixtel-windows}"
JOBS="${JOBS:-2}"
WERROR="${WERROR:-OFF}"

arches=()
gui=0
deps_only=0
tests=1
while [ $# -gt 0 ]; do
  case "$1" in
    --arch) arches+=("$2"); shift 2 ;;
    --gui) gui=1; shift ;;
    --deps-only) deps_only=1; shift ;;
    --no-tests) tests=0; shift ;;
    *) echo "build-windows.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
if [ ${#arches[@]} -eq 0 ]; then arches=(x64 x86); fi

if ! command -v x86_64-w64-mingw32-g++-posix >/dev/null || ! command -v dpkg-source >/dev/null \
   || [ ! -f /usr/x86_64-w64-mingw32/lib/libz.a ] || ! apt-cache showsrc icu 2>/dev/null | grep -q '^Package:'; then
  bash scripts/setup.sh
fi

mkdir -p "$CACHE/src" "$CACHE/build"
# One run at a time fills the cache.
exec 9>"$CACHE/lock"
flock 9

log() { echo "== $*"; }

# source_dir PACKAGE: the unpacked Debian source of PACKAGE (its newest
# version in the configured suites), fetched once.
source_dir() {
  local pkg="$1" version dir
  version="$(apt-cache showsrc "$pkg" | sed -n 's/^Version: //p' | sort -V | tail -n1)"
  dir="$CACHE/src/$pkg-$version"
  if [ ! -f "$dir/.fetched" ]; then
    rm -rf "$dir"
    mkdir -p "$dir"
    (cd "$dir" && apt-get source -qq "$pkg=$version" >fetch.log 2>&1) ||
      { cat "$dir/fetch.log" >&2; exit 1; }
    touch "$dir/.fetched"
  fi
  find "$dir" -mindepth 1 -maxdepth 1 -type d | head -n1
}

# built NAME PREFIX: whether NAME was installed into PREFIX by this recipe
# from the same source; mark_built records it.
stamp_of() { echo "$2/.built-$1"; }
built() { [ -f "$(stamp_of "$1" "$2")" ] && [ "$(cat "$(stamp_of "$1" "$2")")" = "$3" ]; }
mark_built() { echo "$3" >"$(stamp_of "$1" "$2")"; }

triple_of() { case "$1" in x64) echo x86_64-w64-mingw32 ;; x86) echo i686-w64-mingw32 ;; *) echo "unknown arch $1" >&2; exit 2 ;; esac; }

# The ICU tools the Windows builds run to package their data: Debian's own
# (icu-devtools, which libicu-dev brings) of the source's version, in a
# folder laid out as the cross build of ICU expects one built for this
# machine.
build_icu_host() {
  local src="$1" dir="$CACHE/build/icu-host" installed wanted
  installed="$(dpkg-query -W -f='${Version}' icu-devtools 2>/dev/null || true)"
  wanted="$(basename "$(dirname "$src")")"
  if [ "icu-$installed" != "$wanted" ]; then
    echo "ICU's tools for this machine are '${installed:-not installed}', its source is $wanted:" \
      "apt-get install icu-devtools of the same version" >&2
    exit 1
  fi
  if built icu-host "$CACHE/build" "$src debian tools"; then return; fi
  rm -rf "$dir"
  mkdir -p "$dir/bin" "$dir/lib" "$dir/config"
  ln -s /usr/sbin/icupkg "$dir/bin/icupkg"
  ln -s /usr/bin/pkgdata "$dir/bin/pkgdata"
  cat >"$dir/config/icucross.mk" <<MK
CROSS_ICU_VERSION=${installed%%-*}
TOOLEXEEXT=
TOOLBINDIR=\$(cross_buildroot)/bin
TOOLLIBDIR=\$(cross_buildroot)/lib
INVOKE=
PKGDATA_INVOKE=
MK
  echo 'CURR_FULL_DIR?=$(shell pwd | sed '"'s/ /\\\\ /g'"')' >"$dir/config/icucross.inc"
  mark_built icu-host "$CACHE/build" "$src debian tools"
}

# The data the program asks ICU for: the word break rules and dictionaries,
# every converter (a Hunspell dictionary may name any) with their aliases,
# the root locale and the property files; not the locales, collation,
# time zones, currencies, units and the rest, which it never opens.
icu_data_kept() {
  grep -E '^(brkitr/.*|[^/]*\.cnv|cnvalias\.icu|[^/]*\.(nrm|icu)|root\.res|res_index\.res|pool\.res)$' |
    grep -v '^unames\.icu$'
}

# ICU's common library (the program uses nothing of i18n or io) and its data
# as a static library, the data cut to what icu_data_kept names.
build_icu() {
  local arch="$1" triple="$2" prefix="$3" src="$4" dir="$CACHE/build/icu-$1"
  local recipe="$src common and used data"
  if built icu "$prefix" "$recipe"; then return; fi
  log "ICU for $arch"
  rm -rf "$dir"
  mkdir -p "$dir"
  local archive
  archive="$(find "$src/source/data/in" -maxdepth 1 -name 'icudt*l.dat' | head -n1)"
  ("$CACHE/build/icu-host/bin/icupkg" -l "$archive" | icu_data_kept >"$dir/kept.lst" && "$CACHE/build/icu-host/bin/icupkg" -l "$archive" | grep -vxF -f "$dir/kept.lst" >"$dir/dropped.lst" &&
    "$CACHE/build/icu-host/bin/icupkg" -r "$dir/dropped.lst" "$archive" "$dir/icudt-used.dat") >"$dir/data.log" 2>&1 ||
    { tail -n 40 "$dir/data.log" >&2; exit 1; }
  (cd "$dir" && CC="$triple-gcc-posix" CXX="$triple-g++-posix" CPPFLAGS="-DU_STATIC_IMPLEMENTATION" \
    CFLAGS="-O2" CXXFLAGS="-O2" "$src/source/configure" --host="$triple" \
    --with-cross-build="$CACHE/build/icu-host" --prefix="$prefix" --enable-static --disable-shared \
    --with-data-packaging=static --disable-tests --disable-samples --disable-extras --disable-tools \
    --disable-icuio --disable-layoutex >configure.log 2>&1 && mkdir -p lib bin &&
    make -j"$JOBS" -C common >make.log 2>&1 &&
    make -j"$JOBS" -C data ICUDATA_SOURCE_ARCHIVE="$dir/icudt-used.dat" >>make.log 2>&1 && mkdir -p "$prefix/bin" &&
    make -C common install >install.log 2>&1 &&
    make -C data install ICUDATA_SOURCE_ARCHIVE="$dir/icudt-used.dat" >>install.log 2>&1) ||
    { tail -n 40 "$dir"/*.log >&2; exit 1; }
  # ICU installs the data library (sicudt.a or libsicudt.a) beside the
  # programs; the libsicudt.a of the library folder is an empty stand-in.
  local data
  data="$(find "$prefix/bin" "$prefix/lib" -maxdepth 1 -name '*sicudt.a' -size +1M | head -n1)"
  if [ -z "$data" ]; then echo "ICU for $arch: no data library was built" >&2; exit 1; fi
  if [ "$data" != "$prefix/lib/libsicudt.a" ]; then mv "$data" "$prefix/lib/libsicudt.a"; fi
  mark_built icu "$prefix" "$recipe"
}

# cmake_dep NAME ARCH PREFIX SOURCE OPTION...: a CMake project built with the
# toolchain of ARCH and installed into PREFIX.
cmake_dep() {
  local name="$1" arch="$2" prefix="$3" src="$4" dir="$CACHE/build/$1-$2"
  shift 4
  # A change of the options builds it anew.
  local recipe="$src $*"
  if built "$name" "$prefix" "$recipe"; then return; fi
  log "$name for $arch"
  rm -rf "$dir"
  (cmake -S "$src" -B "$dir" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-windows-$arch.cmake" \
    -DBRIXTEL_WINDOWS_DEPS="$prefix" -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$CACHE/build/$name-$arch.log" 2>&1 &&
    cmake --build "$dir" -j"$JOBS" >>"$CACHE/build/$name-$arch.log" 2>&1 &&
    cmake --install "$dir" >>"$CACHE/build/$name-$arch.log" 2>&1) ||
    { tail -n 40 "$CACHE/build/$name-$arch.log" >&2; exit 1; }
  mark_built "$name" "$prefix" "$recipe"
}

# Minizip, from the contrib folder of Debian's zlib source as Debian builds
# libminizip-dev: a static library, its headers in include/minizip, and a
# pkg-config file that names zlib after it for the static link.
build_minizip() {
  local arch="$1" triple="$2" prefix="$3" src="$4" dir="$CACHE/build/minizip-$1" part
  if built minizip "$prefix" "$src"; then return; fi
  log "Minizip for $arch"
  rm -rf "$dir"
  mkdir -p "$dir" "$prefix/lib/pkgconfig" "$prefix/include/minizip"
  for part in ioapi zip unzip mztools iowin32; do
    "$triple-gcc-posix" -O2 -c "$src/contrib/minizip/$part.c" -o "$dir/$part.o"
  done
  rm -f "$prefix/lib/libminizip.a"
  "$triple-ar" rcs "$prefix/lib/libminizip.a" "$dir"/*.o
  cp "$src"/contrib/minizip/{ioapi,zip,unzip,mztools,iowin32,crypt}.h "$prefix/include/minizip/"
  # zlib's headers beside minizip/, as on Debian: libxlsxwriter reads the
  # version there.
  ln -sf "/usr/$triple/include/zlib.h" "/usr/$triple/include/zconf.h" "$prefix/include/"
  cat >"$prefix/lib/pkgconfig/minizip.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include/minizip

Name: minizip
Description: Minizip zip file manipulation library
Version: 1.2.13
Libs: -L\${libdir} -lminizip -lz
Cflags: -I\${includedir}
PC
  mark_built minizip "$prefix" "$src"
}

# Hunspell's library only (not its tools), static; its header declares DLL
# imports unless HUNSPELL_STATIC is defined, so its pkg-config file says so.
build_hunspell() {
  local arch="$1" triple="$2" prefix="$3" src="$4" dir="$CACHE/build/hunspell-$1"
  if built hunspell "$prefix" "$src"; then return; fi
  log "Hunspell for $arch"
  rm -rf "$dir"
  mkdir -p "$dir"
  (cd "$dir" && CC="$triple-gcc-posix" CXX="$triple-g++-posix" CPPFLAGS="-DHUNSPELL_STATIC" CXXFLAGS="-O2" \
    "$src/configure" --host="$triple" --prefix="$prefix" --enable-static --disable-shared \
    --disable-nls --without-ui --without-readline >configure.log 2>&1 &&
    make -C src/hunspell -j"$JOBS" >make.log 2>&1 && make -C src/hunspell install >install.log 2>&1 &&
    make install-pkgconfDATA >>install.log 2>&1) || { tail -n 40 "$dir"/*.log >&2; exit 1; }
  sed -i 's|^Cflags: .*|& -DHUNSPELL_STATIC|' "$prefix/lib/pkgconfig/hunspell.pc"
  mark_built hunspell "$prefix" "$src"
}

# Qt's base and Charts modules as DLLs (beside the MinGW runtime DLLs).
# The host's Qt (Debian's qt6-base-dev-tools) gives moc, rcc and uic.
# Debian's source leaves out the tablet (wintab) headers; ICU is Windows' own.
build_qt() {
  local arch="$1" prefix="$2" base="$3" charts="$4"
  cmake_dep qtbase "$arch" "$prefix/qt" "$base" -DBRIXTEL_WINDOWS_DEPS="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DBUILD_SHARED_LIBS=ON -DFEATURE_tabletevent=OFF \
    -DFEATURE_icu=OFF -DFEATURE_system_zlib=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF \
    -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  cmake_dep qtcharts "$arch" "$prefix/qt" "$charts" -DBRIXTEL_WINDOWS_DEPS="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix/qt" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
}

main() {
  icu_src="$(source_dir icu)"
  xlsx_src="$(source_dir libxlsxwriter)"
  zlib_src="$(source_dir zlib)"
  gtest_src="$(source_dir googletest)"
  hunspell_src="$(source_dir hunspell)"
  uses_highway=0
  if grep -rqi 'hwy' --include=CMakeLists.txt src; then
    uses_highway=1
    hwy_src="$(source_dir highway)"
  fi
  if [ $gui -eq 1 ]; then
    qtbase_src="$(source_dir qt6-base)"
    qtcharts_src="$(source_dir qt6-charts)"
  fi
  build_icu_host "$icu_src"

  for arch in "${arches[@]}"; do
    triple="$(triple_of "$arch")"
    prefix="$CACHE/$arch"
    mkdir -p "$prefix"
    build_icu "$arch" "$triple" "$prefix" "$icu_src"
    build_minizip "$arch" "$triple" "$prefix" "$zlib_src"
    # libxlsxwriter on that Minizip, as Debian builds it; its pkg-config file
    # then names Minizip for the static link.
    cmake_dep libxlsxwriter "$arch" "$prefix" "$xlsx_src" -DUSE_SYSTEM_MINIZIP=ON -DMINIZIP_ROOT="$prefix" \
      -DBUILD_TESTS=OFF -DBUILD_EXAMPLES=OFF
    sed -i 's|^Libs: .*|Libs: -L${libdir} -lxlsxwriter -lminizip -lz|' "$prefix/lib/pkgconfig/xlsxwriter.pc"
    if [ $tests -eq 1 ]; then
      cmake_dep googletest "$arch" "$prefix" "$gtest_src" -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON
    fi
    build_hunspell "$arch" "$triple" "$prefix" "$hunspell_src"
    if [ $uses_highway -eq 1 ]; then
      cmake_dep highway "$arch" "$prefix" "$hwy_src" -DHWY_ENABLE_TESTS=OFF -DHWY_ENABLE_EXAMPLES=OFF \
        -DHWY_ENABLE_CONTRIB=OFF -DBUILD_TESTING=OFF
    fi
    if [ $gui -eq 1 ]; then build_qt "$arch" "$prefix" "$qtbase_src" "$qtcharts_src"; fi
    if [ $deps_only -eq 1 ]; then continue; fi

    log "BrixtelApp for Windows $arch"
    # With the window and the tests: everything, the window's tests too.
    targets=(brixtel)
    if [ $tests -eq 1 ]; then targets+=(engine_tests cli_tests); fi
    if [ $gui -eq 1 ]; then targets+=(BrixtelApp); fi
    if [ $gui -eq 1 ] && [ $tests -eq 1 ]; then targets=(all); fi
    # Release at -O2, as for the Linux packages.
    cmake -S . -B "build-win-$arch" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-windows-$arch.cmake" \
      -DBRIXTEL_WINDOWS_DEPS="$prefix" -DCMAKE_PREFIX_PATH="$prefix/qt" \
      -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
      -DBRIXTEL_BUILD_GUI=$([ $gui -eq 1 ] && echo ON || echo OFF) -DBRIXTEL_BUILD_BENCH=OFF \
      -DBRIXTEL_BUILD_TESTS=$([ $tests -eq 1 ] && echo ON || echo OFF) \
      -DBRIXTEL_WERROR="$WERROR" >/dev/null
    cmake --build "build-win-$arch" -j"$JOBS" --target "${targets[@]}"
  done
}

# Whole, so that the script may change on disk while it runs.
main
