// The "Results" tab: what the last run found, shown once the run has ended
// from the tables read while its report was written (RunTables). The summary
// with its chart, the types and families tables and, against a reference
// corpus, the keyness table, and for lists with pattern entries the words
// that filled them (each sorted by any column, narrowed by a text and a
// list), the selected type's hits with the file viewer, and the commands to
// export the tables and open the result file. The last candidates run's
// table has a tab of its own, kept while profiling runs come and go.
#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <string>

#include "gui/results/FigureFilter.h"
#include "gui/results/FigureTableModel.h"
#include "gui/results/RunTables.h"
#include "gui/results/TableColumns.h"
#include "run/RunContext.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class QTableView;
class QTabWidget;
class QUrl;

namespace brixtel {

class HitsPane;
class SummaryPanel;

class ResultsView : public QWidget {
  Q_OBJECT

 public:
  explicit ResultsView(QWidget* parent = nullptr);

  // Shows what the run of `ctx` found, `tables` its tables as
  // read_run_tables reads them; `batch`: the run made a result a file, of
  // which the last is shown. REQUIRES: the run has written its report and
  // kept figures. ctx is read until the next show_run or clear().
  void show_run(const RunContext& ctx, bool batch, RunTables tables);
  // Shows nothing of a run and reads ctx no more (a new run is starting);
  // the candidates stay.
  void clear();
  // The rows of a candidates run, in its tab, which comes to the front;
  // `line` says what they are of and where they were saved.
  void show_candidates(TableColumns rows, const QString& line);
  // What the run warned of (binary inputs, invalid bytes, …), beside the
  // summary; none hides the place.
  void show_warnings(const QStringList& warnings);
  bool shown() const { return ctx_ != nullptr; }

  FigureTableModel& types() { return types_; }
  FigureTableModel& families() { return families_; }
  FigureFilter& types_shown() { return types_filter_; }
  FigureFilter& families_shown() { return families_filter_; }
  FigureTableModel& keyness() { return keyness_; }
  FigureFilter& keyness_shown() { return keyness_filter_; }
  QTableView& types_view() { return *types_view_; }
  QTableView& families_view() { return *families_view_; }
  QTableView& keyness_view() { return *keyness_view_; }
  FigureTableModel& realisations() { return realisations_; }
  FigureFilter& realisations_shown() { return realisations_filter_; }
  QTableView& realisations_view() { return *realisations_view_; }
  FigureTableModel& candidates() { return candidates_; }
  FigureFilter& candidates_shown() { return candidates_filter_; }
  QTableView& candidates_view() { return *candidates_view_; }
  QLabel& candidates_line() { return *candidates_line_; }
  // The tables' tabs: types, families, keyness (shown for a run with a
  // reference corpus), realisations (for lists with pattern entries),
  // candidates (once a candidates run has ended).
  QTabWidget& tables() { return *tables_; }
  QLineEdit& filter() { return *filter_; }
  QComboBox& list_choice() { return *list_choice_; }
  SummaryPanel& summary() { return *summary_; }
  HitsPane& hits() { return *hits_; }
  QLabel& run_line() { return *run_line_; }
  QLabel& warnings() { return *warnings_; }
  // The tables above, the hits and the viewer below: the lower part stays
  // small until a type or family is first chosen.
  QSplitter& parts() { return *parts_; }
  // What "Open result file" hands the file's address to; the desktop's
  // opener unless replaced (tests). False: nothing could open it.
  void set_opener(std::function<bool(const QUrl&)> opener) { opener_ = std::move(opener); }
  // The result file of the run shown ("" when none is).
  const std::string& result_file() const { return result_file_; }

 signals:
  // "Export tables…" was pressed.
  void export_requested();

 private:
  QTableView* make_table(const char* name, FigureFilter& filter);
  // Widths that show every column at the window's smallest size: the
  // leading text columns' as given, the others' as their figures need.
  static void set_widths(QTableView& view, std::initializer_list<int> leading);
  // The hits of the table shown, when it has any.
  void select_shown();
  // Gives the hits and the viewer room, once a run, when a row is chosen.
  void open_hits();
  // The hits of the row selected in `view`: a type's, or a family's head's
  // and members'.
  void select(QTableView& view);
  void open_result_file();

  const RunContext* ctx_ = nullptr;
  std::function<bool(const QUrl&)> opener_;
  std::string result_file_;
  FigureTableModel types_;
  FigureTableModel families_;
  FigureFilter types_filter_;
  FigureFilter families_filter_;
  FigureTableModel keyness_;
  FigureFilter keyness_filter_;
  FigureTableModel realisations_;  // what filled the pattern entries, a run with them only
  FigureFilter realisations_filter_;
  FigureTableModel candidates_;
  FigureFilter candidates_filter_;
  QLabel* run_line_;
  QPushButton* export_;
  QPushButton* open_result_;
  SummaryPanel* summary_;
  QLabel* warnings_;
  QLineEdit* filter_;
  QComboBox* list_choice_;
  QTabWidget* tables_;
  QTableView* types_view_;
  QTableView* families_view_;
  QTableView* keyness_view_;
  QTableView* realisations_view_;
  QTableView* candidates_view_;
  QLabel* candidates_line_;
  QWidget* candidates_tab_;  // the line over the table
  HitsPane* hits_;
  QSplitter* parts_;
  bool hits_opened_ = false;  // since the run shown, a row was chosen
};

}  // namespace brixtel
