// FORMRESIZE's arithmetic: the widths the main window gives its panes for a
// window size, and the size it snaps back to when made too small.
#pragma once

namespace brixtel {

inline constexpr int MINW = 800;       // smallest window width
inline constexpr int MINH = 600;       // smallest window height
inline constexpr int MINOPTION = 500;  // room of "Settings" left of memoSaveFiles' growth

inline constexpr int kMemoSaveFilesLeft = 496;  // memoSaveFiles' left inside "Settings"

struct WindowFigures {
  int width = MINW;  // the size the window keeps (MINW x MINH after a snap back)
  int height = MINH;
  int GroupBox1 = 290;
  int ListFiles = 265;
  int GroupBox2 = 470;
  int Progress = 445;
  int ProgressBar1 = 445;
  int memoSaveFiles = 270;
  int Process_files_left = 680;
};

// A window larger than MINW x MINH in both directions shares its width
// between the two upper panes 40:60; any other size snaps back to
// MINW x MINH with the fixed widths of the defaults above.
WindowFigures resize_figures(int width, int height);

}  // namespace brixtel
