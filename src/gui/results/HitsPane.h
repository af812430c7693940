// The hits of the selected type: where they lie in the corpus (the
// dispersion strip), each in its context, and the file viewer that a
// double-click on a hit opens at the hit's line.
#pragma once

#include <QWidget>
#include <string>
#include <vector>

#include "gui/results/HitsModel.h"
#include "gui/results/RunTexts.h"
#include "run/RunContext.h"

class QLabel;
class QTableView;

namespace brixtel {

class DispersionStrip;
class FileViewer;

class HitsPane : public QWidget {
  Q_OBJECT

 public:
  explicit HitsPane(QWidget* parent = nullptr);

  // A new run's hits, read from `ctx` from now on; none shown. ctx's hits
  // and figures must stay as they are until the next start or clear().
  void start(const RunContext& ctx);
  // Nothing shown, and ctx no longer read.
  void clear();
  // Shows the hits of the types whose nodes are `nodes` (a type, or a
  // family's head and members) in file and line order, named `name`; none
  // shows none.
  void show_types(const QString& name, const std::vector<int32_t>& nodes);
  // Opens hit `row` of the hits shown in the viewer.
  void open_hit(int row);

  HitsModel& hits() { return hits_; }
  const RunTexts& texts() const { return texts_; }
  QTableView& hits_view() { return *view_; }
  DispersionStrip& strip() { return *strip_; }
  FileViewer& viewer() { return *viewer_; }

 private:
  // Shows a file that could not be read in the pane's line.
  void report(const std::exception& failure);

  const RunContext* ctx_ = nullptr;
  RunTexts texts_;
  HitsModel hits_;
  QLabel* line_;
  DispersionStrip* strip_;
  QTableView* view_;
  FileViewer* viewer_;
};

}  // namespace brixtel
