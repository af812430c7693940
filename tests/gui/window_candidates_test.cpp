// File > "Find Candidates…" in the window: the dialog's request, the run over
// the files listed with the window's settings, its table in a tab of the
// "Results" (sorted and narrowed as the other tables), the files it writes,
// its refusal of an output that is a list, and a stop during its readings.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>

#include "WindowFixture.h"
#include "gui/CandidatesDialog.h"
#include "gui/results/ResultsView.h"

using brixtel::CandidateMeasure;
using brixtel::CandidateRequest;
using brixtel::FigureFilter;
using brixtel::FigureTableModel;
using brixtel::ResultsView;
using brixtel::test::WindowFixture;

class TestWindowCandidates : public QObject {
  Q_OBJECT

 private slots:
  // Two files whose sequences are counted by hand: take notes 4 times, in
  // both; we take notes twice, in both, and listed; and take twice, in both,
  // and listed.
  void init() {
    fixture_ = std::make_unique<WindowFixture>();
    fixture_->write("a.txt", "Take notes\nWe take notes here\nand take\nnotes now\n");
    fixture_->write("b.txt", "we take notes and take notes\n");
    fixture_->write("BaseCollo1.txt", "Take-Notes\r\n\twe take  notes 12\r\n");
    fixture_->write("BaseCollo2.txt", "and take\r\n");
    fixture_->write("BaseCollo3.txt", "look up\r\n");
    fixture_->set_files(fixture_->path("a.txt") + "\n" + fixture_->path("b.txt"));
    window().file_dialogs().push_save_answer(fixture_->path("result"));
    find<QAction>("Save1")->trigger();
  }
  void cleanup() { fixture_.reset(); }

  void the_dialog_gives_its_controls_as_the_request() {
    brixtel::CandidatesDialog dialog;
    const CandidateRequest defaults = dialog.request();
    QCOMPARE(defaults.options.shortest, 2);
    QCOMPARE(defaults.options.longest, 5);
    QCOMPARE(defaults.options.min_frequency, int64_t{5});
    QCOMPARE(defaults.options.min_range, int64_t{2});
    QCOMPARE(defaults.options.top, size_t{0});
    QVERIFY(defaults.outputs.as_list.empty());
    // The shortest is never longer than the longest.
    dialog.findChild<QSpinBox*>("Candidates_Longest")->setValue(3);
    dialog.findChild<QSpinBox*>("Candidates_Shortest")->setValue(4);
    QCOMPARE(dialog.findChild<QSpinBox*>("Candidates_Longest")->value(), 4);
    dialog.findChild<QSpinBox*>("Candidates_Top")->setValue(10);
    auto* rank = dialog.findChild<QComboBox*>("Candidates_RankBy");
    rank->setCurrentIndex(rank->findText("logDice"));
    dialog.findChild<QCheckBox*>("Candidates_AsListOn")->setChecked(true);
    dialog.findChild<QLineEdit*>("Candidates_AsList")->setText(" new_list.txt ");
    const CandidateRequest asked = dialog.request();
    QCOMPARE(asked.options.shortest, 4);
    QCOMPARE(asked.options.longest, 4);
    QCOMPARE(asked.options.top, size_t{10});
    QVERIFY(asked.options.rank_by == CandidateMeasure::kLogDice);
    QCOMPARE(asked.outputs.as_list, std::string("new_list.txt"));
    // Shown again as it was given.
    brixtel::CandidatesDialog again;
    again.show_request(asked);
    QCOMPARE(again.request().options.longest, 4);
    QVERIFY(again.request().options.rank_by == CandidateMeasure::kLogDice);
    QCOMPARE(again.request().outputs.as_list, std::string("new_list.txt"));
  }

  void candidates_fill_their_tab() {
    CandidateRequest request;
    request.options.min_frequency = 2;
    request.outputs.as_list = "unlisted.txt";
    run(request);
    auto& tabs = *fixture_->find<QTabWidget>("Tabs");
    QCOMPARE(tabs.currentWidget(), &view());
    QTabWidget& tables = view().tables();
    QCOMPARE(tables.currentWidget()->findChild<QTableView*>("CandidatesTable"), &view().candidates_view());
    // The engine's rows, in its order (by frequency): four pass both thresholds.
    FigureTableModel& rows = view().candidates();
    QCOMPARE(column(rows, "candidate"), QStringList({"take notes", "and take", "we take", "we take notes"}));
    QCOMPARE(row_of(rows, "take notes", {"n", "frequency", "range", "per_million", "in_list"}),
             QStringList({"2", "4", "2", "250000.00", "BaseCollo1"}));
    QCOMPARE(row_of(rows, "we take notes", {"n", "frequency", "range", "log_likelihood", "in_list"}),
             QStringList({"3", "2", "2", "", "BaseCollo1"}));
    QCOMPARE(row_of(rows, "and take", {"in_list"}), QStringList({"BaseCollo2"}));
    QVERIFY2(view().candidates_line().text().contains("4 candidates of 2 files (16 running words)"),
             qPrintable(view().candidates_line().text()));
    // What it saved: the table in the result's tables folder, and the
    // candidates in no list as a base list in the lists folder.
    const std::string table = fixture_->dir().read("result_collo_tables/candidates.tsv");
    QCOMPARE(static_cast<int>(std::count(table.begin(), table.end(), '\n')), 1 + rows.rowCount());
    QVERIFY(view().candidates_line().text().contains("candidates.tsv"));
    QCOMPARE(fixture_->dir().read("unlisted.txt").substr(fixture_->dir().read("unlisted.txt").find('\n') + 1),
             std::string("we take 2\r\n"));

    // Sorted as numbers, the empty cells of longer sequences as the least.
    FigureFilter& shown = view().candidates_shown();
    view().candidates_view().sortByColumn(rows.column_of("log_likelihood"), Qt::DescendingOrder);
    QCOMPARE(cell(shown, shown.rowCount() - 1, "candidate"), QString("we take notes"));
    for (int row = 1; row < shown.rowCount(); ++row)
      QVERIFY(cell(shown, row - 1, "log_likelihood").toDouble() >= cell(shown, row, "log_likelihood").toDouble());
    view().filter().setText("NOTES");
    QCOMPARE(shown.rowCount(), 2);

    // A profiling run afterwards keeps the candidates' tab.
    find<QPushButton>("Process_files")->click();
    QVERIFY(fixture_->wait_idle());
    QVERIFY(tables.isTabVisible(tables.indexOf(view().candidates_view().parentWidget())));
    QCOMPARE(rows.rowCount(), 4);
  }

  void an_output_that_is_a_list_is_refused() {
    CandidateRequest request;
    request.outputs.as_list = "basecollo2.txt";
    window().message_boxes().push_answer(brixtel::MessageBoxes::Answer::kOk);
    window().run_candidates(request);
    QVERIFY(!window().busy());
    const QStringList texts = window().message_boxes().texts();
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts[0].contains("is the base list") && texts[0].endsWith(", cannot run"), qPrintable(texts[0]));
    QCOMPARE(fixture_->dir().read("BaseCollo2.txt"), std::string("and take\r\n"));
    QVERIFY(!fixture_->dir().exists("result_collo_tables"));
  }

  void stop_during_the_readings() {
    // "Stop" is pressed while the first file is being read.
    window().engine().context().stop.set_look_hook([this](brixtel::RunPhase phase) {
      if (phase != brixtel::RunPhase::kCandidates) return;
      QMetaObject::invokeMethod(find<QPushButton>("Process_files"), &QPushButton::click,
                                Qt::BlockingQueuedConnection);
    });
    QCOMPARE(find<QPushButton>("Process_files")->text(), QString("Process Files"));
    run(CandidateRequest{});
    window().engine().context().stop.set_look_hook({});
    QCOMPARE(find<QPushButton>("Process_files")->text(), QString("Process Files"));
    QVERIFY(find<QAction>("FindCandidates1")->isEnabled());
    QCOMPARE(window().statusBar()->currentMessage(), QString("Stopped: no candidates were saved"));
    QVERIFY(!fixture_->find<QTabWidget>("Tabs")->isTabVisible(1));
    QVERIFY(!fixture_->dir().exists("result_collo_tables/candidates.tsv"));
  }

 private:
  brixtel::TCollocations& window() { return fixture_->window(); }
  ResultsView& view() { return *fixture_->find<ResultsView>("Results"); }
  template <class T>
  T* find(const char* name) {
    return fixture_->find<T>(name);
  }
  void run(const CandidateRequest& request) {
    window().run_candidates(request);
    QVERIFY(window().busy());
    QVERIFY(fixture_->wait_idle());
  }
  static QStringList column(const FigureTableModel& model, const std::string& field) {
    QStringList cells;
    for (int row = 0; row < model.rowCount(); ++row) cells << model.index(row, model.column_of(field)).data().toString();
    return cells;
  }
  static QStringList row_of(const FigureTableModel& model, const QString& candidate, const QStringList& fields) {
    const int row = static_cast<int>(column(model, "candidate").indexOf(candidate));
    QStringList cells;
    for (const QString& field : fields)
      cells << (row < 0 ? "(none)" : model.index(row, model.column_of(field.toStdString())).data().toString());
    return cells;
  }
  static QString cell(const FigureFilter& shown, int row, const std::string& field) {
    const auto& model = static_cast<const FigureTableModel&>(*shown.sourceModel());
    return shown.index(row, model.column_of(field)).data().toString();
  }

  std::unique_ptr<WindowFixture> fixture_;
};

QTEST_MAIN(TestWindowCandidates)
#include "window_candidates_test.moc"
