// Shared by the programs that take the README's pictures: their arguments,
// and a window that profiles ROOT/corpus into ROOT/result.
#pragma once

#include <QAction>
#include <QDir>
#include <QEventLoop>
#include <QPushButton>
#include <QStringList>
#include <cstdio>
#include <optional>

#include "gui/TCollocations.h"

struct ShotPaths {
  QString root;      // the folder of the base lists, made the current folder
  QStringList pngs;  // where the pictures go
};

// Reads "PROGRAM ROOT PNG..." with `pictures` PNG names; prints the usage and
// gives nothing when it does not fit.
inline std::optional<ShotPaths> shot_paths(int argc, char* argv[], const char* program, int pictures = 1) {
  if (argc != 2 + pictures) {
    std::fprintf(stderr, "usage: %s ROOT%s\n", program, pictures == 1 ? " PNG" : " PNG...");
    return std::nullopt;
  }
  ShotPaths paths{QDir(QString::fromLocal8Bit(argv[1])).absolutePath(), {}};
  for (int i = 2; i < argc; ++i) paths.pngs << QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[i]));
  QDir::setCurrent(paths.root);
  return paths;
}

// Adds the texts of ROOT/corpus and names the result ROOT/result.
inline void prepare_run(brixtel::TCollocations& window, const QString& root) {
  window.FORMDROPFILES({root + "/corpus"});
  window.file_dialogs().push_save_answer(root + "/result");
  window.findChild<QAction*>("Save1")->trigger();
}

// Clicks "Process Files" and returns once the run has ended.
inline void run_to_end(brixtel::TCollocations& window) {
  QEventLoop loop;
  QObject::connect(&window, &brixtel::TCollocations::work_done, &loop, &QEventLoop::quit);
  window.findChild<QPushButton*>("Process_files")->click();
  loop.exec();
}
