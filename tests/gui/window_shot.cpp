// window_shot ROOT PNG: opens the window in the folder ROOT (its base lists),
// drops ROOT/corpus onto it, names the result ROOT/result, runs "Process
// Files" and saves a picture of the window to PNG, taken during the run once
// the overall bar has passed 40 %. Used by scripts/screenshot.sh, which gives
// it a corpus large enough for the run to be seen.
#include <QApplication>
#include <QPixmap>
#include <QProgressBar>

#include "ShotRun.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const std::optional<ShotPaths> paths = shot_paths(argc, argv, "window_shot");
  if (!paths) return 2;

  brixtel::TCollocations window;
  window.show();
  prepare_run(window, paths->root);

  QPixmap picture;
  QObject::connect(window.findChild<QProgressBar*>("OverallBar"), &QProgressBar::valueChanged, &window,
                   [&window, &picture](int percent) {
                     if (percent >= 40 && picture.isNull()) picture = window.grab();
                   });
  run_to_end(window);

  if (picture.isNull()) {
    std::fprintf(stderr, "window_shot: the run ended before a picture was taken\n");
    return 1;
  }
  if (!picture.save(paths->png)) {
    std::fprintf(stderr, "window_shot: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
