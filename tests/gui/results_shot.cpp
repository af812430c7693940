// results_shot ROOT PNG: opens the window in the folder ROOT (its base
// lists), adds the texts in ROOT/corpus, names the result ROOT/result, runs
// "Process Files" and, once the run has ended, saves a picture of the
// "Results" tab, at the window's first size, to PNG with the most frequent type selected and its first hit
// open in the viewer. Used by scripts/screenshot.sh.
#include <QApplication>
#include <QPixmap>
#include <QTableView>

#include "ShotRun.h"
#include "gui/results/HitsPane.h"
#include "gui/results/ResultsView.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const std::optional<ShotPaths> paths = shot_paths(argc, argv, "results_shot");
  if (!paths) return 2;

  brixtel::TCollocations window;
  window.show();
  prepare_run(window, paths->root);
  run_to_end(window);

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
  if (!window.grab().save(paths->pngs[0])) {
    std::fprintf(stderr, "results_shot: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
