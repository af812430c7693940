// The run at a glance: a bar chart of the running words each active list
// covers, alone and together with the lists before it, and how many of the
// types and families each list holds were found. Read from the engine's
// summary table.
#pragma once

#include <QWidget>

#include "tables/Table.h"

class QLabel;
class QBarSeries;
class QChart;
class QChartView;

namespace brixtel {

class SummaryPanel : public QWidget {
  Q_OBJECT

 public:
  explicit SummaryPanel(QWidget* parent = nullptr);

  // Shows the run's summary table; an empty Table shows nothing.
  void fill(const Table& summary);

  QChart& chart() { return *chart_; }
  QLabel& found() { return *found_; }

 private:
  QChart* chart_;
  QChartView* view_;
  QLabel* found_;
};

}  // namespace brixtel
