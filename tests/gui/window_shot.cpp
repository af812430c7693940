// window_shot ROOT PNG: opens the window in the folder ROOT (its base lists),
// drops ROOT/corpus onto it, names the result ROOT/result, runs "Process
// Files" and saves a picture of the window to PNG. Used by
// scripts/screenshot.sh.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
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

  QEventLoop loop;
  QObject::connect(&window, &brixtel::TCollocations::work_done, &loop, &QEventLoop::quit);
  window.findChild<QPushButton*>("Process_files")->click();
  loop.exec();
  // Let the last pane lines and the bar be drawn.
  QTimer::singleShot(300, &loop, &QEventLoop::quit);
  loop.exec();

  if (!window.grab().save(png)) {
    std::fprintf(stderr, "window_shot: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
