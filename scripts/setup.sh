#!/usr/bin/env bash
# Installs everything the build, the tests and the window need on Debian 12.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
# Waits for another package run (an unattended upgrade, a second set-up) to
# end rather than failing at once on its lock.
apt=($SUDO apt-get -o DPkg::Lock::Timeout=600)
"${apt[@]}" update -qq
"${apt[@]}" install -y -qq --no-install-recommends \
  build-essential cmake ninja-build pkg-config \
  libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev \
  qt6-base-dev qt6-charts-dev libgl1-mesa-dev xvfb xauth >/dev/null
# Qt Charts' CMake files look for Qt OpenGL's, which its package does not bring.
"${apt[@]}" install -y -qq --no-install-recommends libqt6opengl6-dev >/dev/null

# Libraries of the engine: ICU for Unicode text (conversion, character
# properties, case mapping, normal forms, word boundaries) and libxlsxwriter
# for the tables' workbook, with the headers of the zip library it writes
# with (libminizip-dev), which reads each finished workbook back: the library
# does not check the writes of its temporary files. pandas, openpyxl and R
# only load the tables in tests.
"${apt[@]}" install -y -qq --no-install-recommends \
  libicu-dev libxlsxwriter-dev libminizip-dev python3-pandas python3-openpyxl r-base-core >/dev/null

# Google Highway: the engine's scans of text many bytes at a time (line ends,
# the tokenizer's ASCII words), for each instruction set, chosen at run time.
"${apt[@]}" install -y -qq --no-install-recommends libhwy-dev >/dev/null

# Inflected forms: WordNet's exception lists and indexes for English, and
# Hunspell with a German dictionary for other languages (its tests use it).
"${apt[@]}" install -y -qq --no-install-recommends wordnet-base libhunspell-dev hunspell-de-de >/dev/null

# The 32-bit x86 build (scripts/test-i386.sh, scripts/package.sh): multiarch
# i386 libraries (zlib's for the link line libxlsxwriter's pkg-config file
# gives), and qemu-i386 where the kernel cannot start i386 programs.
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  $SUDO dpkg --add-architecture i386
  "${apt[@]}" update -qq
fi
"${apt[@]}" install -y -qq --no-install-recommends \
  g++-multilib libgtest-dev:i386 qt6-base-dev:i386 qt6-charts-dev:i386 libqt6opengl6-dev:i386 \
  libicu-dev:i386 libxlsxwriter-dev:i386 libminizip-dev:i386 zlib1g-dev:i386 libhunspell-dev:i386 >/dev/null
if ! /lib/ld-linux.so.2 --version >/dev/null 2>&1; then
  "${apt[@]}" install -y -qq --no-install-recommends qemu-user >/dev/null
fi
# Highway for the i386 engine.
"${apt[@]}" install -y -qq --no-install-recommends libhwy-dev:i386 >/dev/null

# The Windows builds (scripts/build-windows.sh, scripts/test-windows.sh,
# scripts/package-windows.sh): MinGW-w64 compilers with POSIX threads (for
# std::thread), Debian's zlib for MinGW, Wine to run the programs and tests
# (wine32 for the 32-bit build), NSIS and zip for the installers, DejaVu
# fonts for the window's offscreen tests under Wine, ICU's packaging tools
# (icu-devtools) to make the Windows builds' ICU data, and the
# sources of Debian's packages of the other dependencies (apt-get source, which
# needs dpkg-dev), from deb-src lines for the suites the system already uses.
if ! apt-cache showsrc icu 2>/dev/null | grep -q '^Package:'; then
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources |
      $SUDO tee /etc/apt/sources.list.d/debian-src.sources >/dev/null
  else
    sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list |
      $SUDO tee /etc/apt/sources.list.d/debian-src.list >/dev/null
  fi
  "${apt[@]}" update -qq
fi
"${apt[@]}" install -y -qq --no-install-recommends \
  dpkg-dev g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix libz-mingw-w64-dev \
  wine wine64 wine32:i386 nsis zip fonts-dejavu-core icu-devtools >/dev/null
