#!/usr/bin/env bash
# Builds the Debian packages of BrixtelApp (the window, `brixtel`, a desktop
# entry and an icon) for amd64 and for i386, and puts them into build-pkg/.
set -euo pipefail
cd "$(dirname "$0")/.."
PKG_DIR="${PKG_DIR:-build-pkg}"

if ! dpkg -s g++-multilib qt6-base-dev qt6-base-dev:i386 qt6-charts-dev qt6-charts-dev:i386 dpkg-dev >/dev/null 2>&1; then
  bash scripts/setup.sh
fi

for arch in amd64 i386; do
  toolchain=()
  if [ "$arch" = i386 ]; then toolchain=(-DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-i386.cmake); fi
  # Release at -O2, as Debian builds its packages.
  cmake -S . -B "$PKG_DIR/$arch" -G Ninja "${toolchain[@]}" \
    -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" \
    -DBRIXTEL_BUILD_TESTS=OFF -DBRIXTEL_BUILD_BENCH=OFF
  cmake --build "$PKG_DIR/$arch" -j2
  (cd "$PKG_DIR/$arch" && cpack -G DEB)
  cp "$PKG_DIR/$arch"/brixtelapp_*_"$arch".deb "$PKG_DIR/"
done
ls -l "$PKG_DIR"/*.deb
