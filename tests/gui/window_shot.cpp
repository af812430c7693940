// window_shot ROOT EMPTY_PNG RUN_PNG: opens the window in the folder ROOT (its
// base lists) and saves a picture of it as it first opens to EMPTY_PNG; then
// drops ROOT/corpus onto it, names the result ROOT/result, runs "Process
// Files" and saves a picture to RUN_PNG, taken during the run once the overall
// bar has passed 40 %. Used by scripts/screenshot.sh, which gives it a corpus
// large enough for the run to be seen.
#include <QApplication>
#include <QPixmap>
#include <QProgressBar>

#include "ShotRun.h"

namespace {

bool save(const QPixmap& picture, const QString& png) {
  if (picture.save(png)) return true;
  std::fprintf(stderr, "window_shot: cannot write %s\n", qPrintable(png));
  return false;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const std::optional<ShotPaths> paths = shot_paths(argc, argv, "window_shot", 2);
  if (!paths) return 2;

  brixtel::TCollocations window;
  window.show();
  QApplication::processEvents();
  if (!save(window.grab(), paths->pngs[0])) return 1;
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
  return save(picture, paths->pngs[1]) ? 0 : 1;
}
