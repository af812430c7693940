// results_shot ROOT PNG: opens the window in the folder ROOT (its base
// lists), adds the texts in ROOT/corpus, names the result ROOT/result, runs
// "Process Files" and, once the run has ended, saves a picture of the
// "Results" tab to PNG with the most frequent type selected and its first hit
// open in the viewer. Used by scripts/screenshot.sh.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QPixmap>
#include <QPushButton>
#include <QTableView>
#include <cstdio>

#include "gui/TCollocations.h"
#include "gui/results/HitsPane.h"
#include "gui/results/ResultsView.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: results_shot ROOT PNG\n");
    return 2;
  }
  const QString root = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
  const QString png = QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[2]));
  QDir::setCurrent(root);

  brixtel::TCollocations window;
  window.resize(1100, 800);
  window.show();
  window.FORMDROPFILES({root + "/corpus"});
  window.file_dialogs().push_save_answer(root + "/result");
  window.findChild<QAction*>("Save1")->trigger();
  QEventLoop loop;
  QObject::connect(&window, &brixtel::TCollocations::work_done, &loop, &QEventLoop::quit);
  window.findChild<QPushButton*>("Process_files")->click();
  loop.exec();

  auto* results = window.findChild<brixtel::ResultsView*>("Results");
  if (results == nullptr || !results->shown()) {
    std::fprintf(stderr, "results_shot: the run showed no results\n");
    return 1;
  }
  QTableView& types = results->types_view();
  types.sortByColumn(results->types().column_of("frequency"), Qt::DescendingOrder);
  types.setCurrentIndex(types.model()->index(0, 0));
  results->hits().open_hit(0);
  QApplication::processEvents();
  if (!window.grab().save(png)) {
    std::fprintf(stderr, "results_shot: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
