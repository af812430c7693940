#include "gui/ResizeRule.h"

#include <cmath>

namespace brixtel {

namespace {

// Rounds to the nearest integer, halves to even (the default rounding mode).
int round_even(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

WindowFigures resize_figures(int width, int height) {
  WindowFigures f;
  if (width <= MINW || height <= MINH) return f;
  const int MEMOW = width - 30;
  f.width = width;
  f.height = height;
  f.GroupBox1 = round_even(MEMOW * 0.4);
  f.GroupBox2 = round_even(MEMOW * 0.6);
  f.ListFiles = f.GroupBox1 - 20;
  f.Progress = f.GroupBox2 - 20;
  f.ProgressBar1 = f.GroupBox2 - 20;
  f.memoSaveFiles = MEMOW - MINOPTION;
  f.Process_files_left = kMemoSaveFilesLeft + f.memoSaveFiles - 80;
  return f;
}

}  // namespace brixtel
