#!/usr/bin/env bash
# Starts the window under Xvfb with the bundled example's base lists and a
# corpus made of its texts, each repeated until the run lasts a few seconds,
# saves a picture of it as it first opens as docs/window-empty.png, runs it
# once and saves a picture taken during the run as docs/window.png. Then runs
# the example itself and saves its "Results" tab, at the window's first size,
# as docs/results.png.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
if ! command -v xvfb-run >/dev/null; then bash scripts/setup.sh; fi
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$BUILD_DIR" --target window_shot results_shot
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp examples/BaseCollo*.txt "$work/"
mkdir "$work/corpus"
for text in examples/corpus/*.txt; do
  name="$work/corpus/$(basename "$text" .txt)"
  cp "$text" "$name-1.txt"
  # 2^16 copies, about 24 MB a file: the run lasts long enough to be caught
  # halfway even as the scan gets faster.
  for _ in $(seq 16); do cat "$name-1.txt" "$name-1.txt" > "$name.tmp" && mv "$name.tmp" "$name-1.txt"; done
  cp "$name-1.txt" "$name-2.txt"
done
mkdir -p docs
xvfb-run -a -s "-screen 0 1024x768x24" env QT_QPA_PLATFORM=xcb \
  "$BUILD_DIR/tests/gui/window_shot" "$work" docs/window-empty.png docs/window.png
echo "Saved docs/window-empty.png and docs/window.png"
example="$(mktemp -d)"
trap 'rm -rf "$work" "$example"' EXIT
cp -r examples/. "$example/"
xvfb-run -a -s "-screen 0 1280x900x24" env QT_QPA_PLATFORM=xcb \
  "$BUILD_DIR/tests/gui/results_shot" "$example" docs/results.png
echo "Saved docs/results.png"
