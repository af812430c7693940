# Sourced by the benchmark scripts. release_brixtel OUT: sets BRIXTEL to a
# Release build of `brixtel` made in OUT/release, unless BRIXTEL names one.
release_brixtel() {
  if [ -n "${BRIXTEL:-}" ]; then return; fi
  cmake -S . -B "$1/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRIXTEL_BUILD_GUI=OFF \
    -DBRIXTEL_BUILD_TESTS=OFF -DBRIXTEL_BUILD_BENCH=OFF >/dev/null
  cmake --build "$1/release" --target brixtel -j2 >/dev/null
  BRIXTEL=$PWD/$1/release/src/cli/brixtel
}
