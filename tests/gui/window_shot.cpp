// window_shot ROOT PNG: opens the window in the folder ROOT (its base lists),
// drops ROOT/corpus onto it, names the result ROOT/result, runs "Process
// Files" and saves a picture of the window to PNG, taken during the run once
// the overall bar has passed 40 %. Used by scripts/screenshot.sh, which gives
// it a corpus large enough for the run to be seen.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QPixmap>
#include <QProgressBar>
#include <QPushButton>
#include <cstdio>

#include "gui/TCollocations.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: window_shot ROOT PNG\n");
    return 2;
  }
  const QString root = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
  const QString png = QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[2]));
  QDir::setCurrent(root);

  brixtel::TCollocations window;
  window.show();
  window.FORMDROPFILES({root + "/corpus"});
  window.file_dialogs().push_save_answer(root + "/result");
  window.findChild<QAction*>("Save1")->trigger();

  QPixmap picture;
  QObject::connect(window.findChild<QProgressBar*>("OverallBar"), &QProgressBar::valueChanged, &window,
                   [&window, &picture](int percent) {
                     if (percent >= 40 && picture.isNull()) picture = window.grab();
                   });
  QEventLoop loop;
  QObject::connect(&window, &brixtel::TCollocations::work_done, &loop, &QEventLoop::quit);
  window.findChild<QPushButton*>("Process_files")->click();
  loop.exec();

  if (picture.isNull()) {
    std::fprintf(stderr, "window_shot: the run ended before a picture was taken\n");
    return 1;
  }
  if (!picture.save(png)) {
    std::fprintf(stderr, "window_shot: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
