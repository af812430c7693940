#!/usr/bin/env bash
# The window's speed: a run of the benchmark bed's files and large list from
# the window (offscreen) against `brixtel profile` on the same input.
# Usage: bash bench/window/run.sh [RUNS]   (default 5; the two in turn)
#
# Prepares the bed as bench/bed/run.sh does (cached in build-bed/), builds the
# Release `brixtel` and `window_run` in build-window/, and prints the median
# wall time of each and the median of the window ÷ command line ratios of
# each pair; the table is also kept in build-bed/window.md.
set -euo pipefail
cd "$(dirname "$0")/../.."
RUNS="${1:-5}"
BED=build-bed
BUILD=build-window

export DEBIAN_FRONTEND=noninteractive
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends \
  build-essential cmake ninja-build python3 qt6-base-dev libbenchmark-dev \
  dict-gcide dict-foldoc dict-jargon dict-devil wordnet-base fortunes bible-kjv >/dev/null

mkdir -p "$BED"
cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBRIXTEL_BUILD_TESTS=OFF >/dev/null
cmake --build "$BUILD" --target brixtel window_run -j2 >"$BED/window-build.log" 2>&1

# The corpus and lists, made as bench/bed/run.sh makes them (same stamps).
. bench/bed/cached.sh
cached bench/bed/prepare_corpus.py "$BED/corpus"
cached bench/bed/make_lists.py "$BED/root-large" "$BED/root-small"

/usr/bin/python3 bench/window/compare.py --runs "$RUNS" --corpus "$BED/corpus" --lists "$BED/root-large" \
  --brixtel "$BUILD/src/cli/brixtel" --window "$BUILD/bench/window/window_run" --work "$BED/window-work" \
  | tee "$BED/window.md"
