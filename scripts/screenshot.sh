#!/usr/bin/env bash
# Starts the window under Xvfb with the bundled example loaded (its base
# lists and corpus), runs it once and saves a picture as docs/window.png.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR="${BUILD_DIR:-build}"
if ! command -v xvfb-run >/dev/null; then bash scripts/setup.sh; fi
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$BUILD_DIR" --target window_shot
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r examples/. "$work/"
mkdir -p docs
xvfb-run -a -s "-screen 0 1024x768x24" env QT_QPA_PLATFORM=xcb \
  "$BUILD_DIR/tests/gui/window_shot" "$work" docs/window.png
echo "Saved docs/window.png"
