// The "Results" tab after a run of the bundled example from the window: the
// types and families models over the engine's figures (sorting, the filter,
// the list choice), the chart, the hits of a selected type with the file
// viewer and the dispersion strip, a batch run's last file, and "Export
// tables…" writing the same tables as "Save tables".
#include <QAction>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QValueAxis>
#include <QChart>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextBlock>
#include <QToolButton>
#include <QUrl>
#include <filesystem>

#include "SourceTree.h"
#include "WindowFixture.h"
#include "gui/results/DispersionStrip.h"
#include "gui/results/FileViewer.h"
#include "gui/results/HitsPane.h"
#include "gui/results/ResultsView.h"
#include "gui/results/SummaryPanel.h"

namespace fs = std::filesystem;
using brixtel::FigureFilter;
using brixtel::FigureTableModel;
using brixtel::ResultsView;
using brixtel::test::WindowFixture;

namespace {

// In the order the runs take them, so that an index here is also the file number the strip is
// asked for.
constexpr const char* kTexts[] = {"fieldwork.txt", "review.txt", "seminar.txt"};

// An unreadable file gives a text with its path instead of an empty string, so two missing files
// at different paths never compare equal. Line ends are kept as they are on disk.
QString read_all(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "(cannot read " + path + ")";
  return QString::fromUtf8(file.readAll());
}

}  // namespace

// Takes the "file" links the desktop would open, so that no program starts.
class FileLinks : public QObject {
  Q_OBJECT

 public:
  // Qt calls the slot by its name, so "open" has to stay a slot and the class needs Q_OBJECT.
  FileLinks() { QDesktopServices::setUrlHandler("file", this, "open"); }
  // The object lives inside one test; a handler left registered would have Qt call a destroyed
  // object at the next link.
  ~FileLinks() override { QDesktopServices::unsetUrlHandler("file"); }

  QStringList opened;

 public slots:
  void open(const QUrl& url) { opened << url.toLocalFile(); }
};

// Qt Test runs the private slots as tests, with init before and cleanup after each of them and
// each data row, and takes the rows of a test from the slot of the same name ending in _data. The
// helpers stand under a plain private so that they are not run as tests.
class TestResultsView : public QObject {
  Q_OBJECT

 private slots:
  // The fixture has already opened the window when the lists and texts are copied, so the tests
  // rely on a run reading them when it starts. The folder is new for each test, which lets a test
  // overwrite a list or delete a text.
  void init() {
    fixture_ = std::make_unique<WindowFixture>();
    const fs::path examples = brixtel::test::kExamples;
    for (const char* list : {"BaseCollo1.txt", "BaseCollo2.txt", "BaseCollo3.txt"})
      fs::copy_file(examples / list, fixture_->dir().file(list));
    fs::create_directory(fixture_->dir().file("corpus"));
    for (const char* text : kTexts)
      fs::copy_file(examples / "corpus" / text, fixture_->dir().file(std::string("corpus/") + text));
  }
  // Destroys the window and returns to the former current folder, after a failed test too.
  void cleanup() { fixture_.reset(); }

  void results_appear_after_the_run() {
    auto& tabs = *fixture_->find<QTabWidget>("Tabs");
    // Tab 1 holds the results and stays hidden until the first run has ended.
    QVERIFY(!tabs.isTabVisible(1));
    run();
    QVERIFY(tabs.isTabVisible(1));
    QCOMPARE(tabs.currentWidget(), &view());
    QCOMPARE(tabs.tabText(0), QString("Progress"));
    // The example's 27 types found and 21 families, in the engine's order.
    QCOMPARE(view().types().rowCount(), 27);
    QCOMPARE(view().families().rowCount(), 21);
    // The rate is 2 hits in 214 words: 2 / 214 × 1,000,000 = 9345.79. The empty cell is form_of,
    // whose column is hidden as long as no type is an inflected form.
    QCOMPARE(row_of(view().types(), "type", "a wide range of"),
             QStringList({"2", "wide range", "a wide range of", "", "2", "2", "9345.79", "0.5172", "0.5000"}));
    QVERIFY(view().types_view().isColumnHidden(view().types().column_of("form_of")));
    QCOMPARE(row_of(view().families(), "head", "take notes"),
             QStringList({"1", "take notes", "took notes", "2", "1", "9345.79", "0.9586", "0.0000"}));
    // Until the user sorts by a column, the view keeps that order.
    for (int row = 0; row < view().types().rowCount(); ++row)
      QCOMPARE(cell(view().types_shown(), row, "type"),
               view().types().index(row, view().types().column_of("type")).data().toString());
    QVERIFY(view().run_line().text().contains("result_collo.txt"));
    QVERIFY(!view().run_line().text().contains("Batch"));
    // A new run clears what the last one showed until it ends.
    find<QPushButton>("Process_files")->click();
    // The click returns while the run is still going, so this sees the cleared table; after the
    // wait it would be 27 again.
    QCOMPARE(view().types().rowCount(), 0);
    QVERIFY(fixture_->wait_idle());
    QCOMPARE(view().types().rowCount(), 27);
  }

  void sorting_and_narrowing() {
    run();
    FigureFilter& shown = view().types_shown();
    const int frequency = view().types().column_of("frequency");
    view().types_view().sortByColumn(frequency, Qt::DescendingOrder);
    QCOMPARE(cell(shown, 0, "type"), QString("a wide range of"));
    // Only one of the 27 types occurs twice, so the rest must all show 1.
    for (int row = 1; row < shown.rowCount(); ++row) QCOMPARE(cell(shown, row, "frequency"), QString("1"));
    // Numbers sort as numbers, texts in any case.
    view().types_view().sortByColumn(view().types().column_of("per_million"), Qt::AscendingOrder);
    // A single hit makes 1 / 214 × 1,000,000 = 4672.90, so the type with 9345.79 comes last.
    QCOMPARE(cell(shown, shown.rowCount() - 1, "type"), QString("a wide range of"));
    view().types_view().sortByColumn(view().types().column_of("type"), Qt::AscendingOrder);
    for (int row = 1; row < shown.rowCount(); ++row)
      QVERIFY(cell(shown, row - 1, "type").compare(cell(shown, row, "type"), Qt::CaseInsensitive) <= 0);

    // The filter ignores case and narrows the families along with the types.
    view().filter().setText("SAMPLE");
    QCOMPARE(types_shown(), QStringList({"small sample", "small samples"}));
    QCOMPARE(view().families_shown().rowCount(), 1);
    // Matches inside words as well, so one stem finds both singular and plural.
    view().filter().setText("stud");
    QCOMPARE(types_shown(), QStringList({"recent studies", "recent study"}));
    view().filter().clear();
    QCOMPARE(shown.rowCount(), 27);

    QComboBox& lists = view().list_choice();
    QCOMPARE(lists.count(), 4);  // all lists, then each active list
    // With all three lists on, the index equals the list number, as entry 0 stands for all of
    // them.
    lists.setCurrentIndex(3);
    QCOMPARE(shown.rowCount(), 9);
    for (int row = 0; row < shown.rowCount(); ++row) QCOMPARE(cell(shown, row, "list"), QString("3"));
    view().filter().setText("out");
    QCOMPARE(types_shown(), QStringList({"carried out", "carry out", "pointed out", "points out"}));
    // The text "out" is still set: list and text have to fit together, and no type of list 1
    // contains it.
    lists.setCurrentIndex(1);
    QCOMPARE(shown.rowCount(), 0);
  }

  void chart_has_a_bar_per_active_list_data() {
    QTest::addColumn<bool>("second_on");
    // The names expected along the chart's axis, which are also the lists that have a bar.
    QTest::addColumn<QStringList>("lists");
    QTest::newRow("three lists") << true << QStringList({"1", "2", "3"});
    QTest::newRow("list 2 off") << false << QStringList({"1", "3"});
  }
  void chart_has_a_bar_per_active_list() {
    QFETCH(bool, second_on);
    QFETCH(QStringList, lists);
    // The box starts ticked, so one click turns list 2 off; it has to happen before the run.
    if (!second_on) find<QCheckBox>("Basewrd2_on")->click();
    run();
    const QList<QAbstractSeries*> series = view().summary().chart().series();
    // A failed check leaves the test here, so front() and the cast below always have a series to
    // work on.
    QCOMPARE(series.size(), 1);
    const QList<QBarSet*> sets = static_cast<QBarSeries*>(series.front())->barSets();
    QCOMPARE(sets.size(), 2);  // by the list, cumulative
    for (QBarSet* set : sets) QCOMPARE(set->count(), lists.size());
    const QList<QAbstractAxis*> axes = view().summary().chart().axes(Qt::Horizontal);
    QCOMPARE(axes.size(), 1);
    // A list that is off leaves no gap: 1 and 3 stand side by side.
    QCOMPARE(static_cast<QBarCategoryAxis*>(axes.front())->categories(), lists);
    if (second_on) {
      // 11.21 %, 11.21 %, 10.28 % of 214 running words; together 32.71 %.
      QCOMPARE(qRound(sets[0]->at(2) * 100), 1028);
      // Hundredths of a percent are compared as whole numbers to avoid floating-point noise. The
      // shares are 24, 24 and 22 of 214 words, and 70 / 214 gives 32.71, while adding the rounded
      // shares would give 32.70.
      QCOMPARE(qRound(sets[1]->at(2) * 100), 3271);
      const QString found = view().summary().found().text();
      QVERIFY2(found.contains("List 1: 11.21 % of the words (up to it 11.21 %); 9 of 20 types, 7 of 7 families"),
               qPrintable(found));
      QVERIFY2(found.contains("List 3: 10.28 % of the words (up to it 32.71 %)"), qPrintable(found));
      QVERIFY2(found.contains("214 running words, 32.71 % covered;"), qPrintable(found));
      // Every bar shows its value; the axis ticks fall on round numbers.
      auto* bars = static_cast<QBarSeries*>(series.front());
      QVERIFY(bars->isLabelsVisible());
      QCOMPARE(bars->labelsFormat(), QStringLiteral("@value"));
      const auto* percent = static_cast<QValueAxis*>(view().summary().chart().axes(Qt::Vertical).front());
      QCOMPARE(percent->min(), 0.0);
      // The axis has to reach beyond the highest cumulative bar.
      QVERIFY(percent->max() > 32.71);
      // The ticks include both ends of the axis, so there is one interval fewer than ticks.
      const double step = (percent->max() - percent->min()) / (percent->tickCount() - 1);
      QCOMPARE(step, std::round(step));
    }
    // One entry more than lists, for the choice of all of them.
    QCOMPARE(view().list_choice().count(), lists.size() + 1);
  }

  // What the run warned of shows beside the summary; a clean run shows none.
  void warnings_of_the_run_beside_the_summary() {
    // A clean run first, so that the warnings seen later can come only from the two bad files.
    run();
    QVERIFY(view().warnings().isHidden());
    // The length is given because the text holds a NUL: 13 letters and spaces, the NUL, two
    // control bytes and the line end make 17.
    fixture_->write("corpus/scan.bin", std::string("make progress\0\x01\x02\n", 17));
    fixture_->write("corpus/latin.txt", "caf\xe9 make progress\nok\n\xff\n");
    find<QCheckBox>("Unicode_Text")->click();
    // Looked up by its text, so the order of the encodings does not matter.
    find<QComboBox>("Text_Encoding")->setCurrentIndex(find<QComboBox>("Text_Encoding")->findText("UTF-8"));
    // Queued before the run, since the first run has already left a result under this name.
    window().message_boxes().push_answer(brixtel::MessageBoxes::Answer::kOk);  // overwrite the result
    run({"scan.bin", "latin.txt", "seminar.txt"});
    QVERIFY(view().shown());
    QVERIFY(!view().warnings().isHidden());
    // "seminar.txt" is read without complaint and so adds no line.
    QCOMPARE(view().warnings().text(),
             "Warnings:\n• " + fixture_->path("corpus/scan.bin") + " looks like a binary file" +
                 "\n• latin.txt: 2 invalid byte sequences, the first in line 1; is the encoding chosen right?");
  }

  // At the window's smallest size every column shows, and the hits take
  // little room until a type is chosen.
  void the_tables_take_the_room_at_the_smallest_size() {
    // The measures below hold for this size, so it is checked first.
    QCOMPARE(fixture_->window().size(), QSize(800, 600));
    run();
    QTableView& types = view().types_view();
    const int last = view().types().columnCount() - 1;
    QCOMPARE(view().types().headerData(last, Qt::Horizontal, Qt::DisplayRole).toString(), QString("D"));
    QVERIFY(view().types().headerData(last, Qt::Horizontal, Qt::ToolTipRole).toString().startsWith("Juilland's D"));
    // The values of D have four decimals, so this is the room one of them takes.
    const int digits = types.fontMetrics().horizontalAdvance("0.0000");
    // Counts from the left edge of the last column: a whole value has to fit without scrolling
    // sideways.
    QVERIFY2(types.columnViewportPosition(last) + digits <= types.viewport()->width(),
             qPrintable(QString::number(types.columnViewportPosition(last))));
    const int parts = view().parts().height();
    // The second part of the splitter is the hits pane: under a sixth of the height now, over a
    // third once a type is selected.
    QVERIFY(view().parts().sizes().at(1) < parts / 6);
    QVERIFY(types.height() > parts / 2);
    select_type("a wide range of");
    QVERIFY(view().parts().sizes().at(1) > parts / 3);
  }

  void hits_of_the_selected_type() {
    run();
    select_type("a wide range of");
    brixtel::HitsPane& pane = view().hits();
    QCOMPARE(pane.hits().rowCount(), 2);
    // The expected file and line of each hit, in the order of the files in the run.
    const QStringList files = {"review.txt", "seminar.txt"};
    const QList<int> lines = {2, 5};
    for (int row = 0; row < 2; ++row) {
      QCOMPARE(pane.hits().index(row, brixtel::HitsModel::kFile).data().toString(), files[row]);
      QCOMPARE(pane.hits().index(row, brixtel::HitsModel::kLine).data().toInt(), lines[row]);
      QCOMPARE(pane.hits().index(row, brixtel::HitsModel::kHit).data().toString(), QString("a wide range of"));
      // The hit stands out in bold between its left and right context.
      QVERIFY(pane.hits().index(row, brixtel::HitsModel::kHit).data(Qt::FontRole).value<QFont>().bold());
    }
    // Each mark lies inside its file's part of the strip.
    brixtel::DispersionStrip& strip = pane.strip();
    for (int row = 0; row < 2; ++row) {
      const brixtel::Hit& hit = pane.hits().row(row).hit;
      const auto file = static_cast<size_t>(hit.file);
      QVERIFY(strip.place(hit) > strip.file_start(file));
      // Places run from 0 to 1 over all files, and a file ends where the next one starts. The
      // third has no next one, so its end is 1.0.
      QVERIFY(strip.place(hit) < (file + 1 < 3 ? strip.file_start(file + 1) : 1.0));
      // The way back: the place of a hit has to lead to the file it came from.
      QCOMPARE(strip.file_at(strip.place(hit)), hit.file);
    }
    // The strip names the files it draws where their names fit.
    for (size_t file = 0; file < 3; ++file) QCOMPARE(strip.label(file, 900), QString(kTexts[file]));
    // Where 20 pixels are too few for the name, the label is left empty and not cut short.
    QVERIFY(strip.label(0, 20).isEmpty());

    // A double-click opens the file at the hit's line with the hit highlighted.
    QTableView& hits = pane.hits_view();
    const QRect second = hits.visualRect(pane.hits().index(1, brixtel::HitsModel::kHit));
    // The clicks go to the viewport because visualRect counts from its corner; sent to the table
    // itself they would be off by the headers.
    QTest::mouseClick(hits.viewport(), Qt::LeftButton, {}, second.center());
    QTest::mouseDClick(hits.viewport(), Qt::LeftButton, {}, second.center());
    QPlainTextEdit& text = pane.viewer().text();
    QVERIFY(text.isReadOnly());
    // The viewer gives plain newlines and read_all keeps what is on disk, so this also needs a
    // text with LF line ends.
    QCOMPARE(text.toPlainText(), read_all(fixture_->path("corpus/seminar.txt")));
    // Blocks count from 0, lines from 1.
    QCOMPARE(text.textCursor().blockNumber() + 1, 5);
    QCOMPARE(text.extraSelections().size(), 1);
    QCOMPARE(text.extraSelections().front().cursor.selectedText(), QString("a wide range of"));

    // A family selected shows its head's and members' hits in line order.
    auto& tables = *fixture_->find<QTabWidget>("ResultTables");
    tables.setCurrentIndex(1);
    // The row is found in the model, but the view works with the rows of the filter, which may be
    // sorted or narrowed, so the index has to be mapped.
    view().families_view().setCurrentIndex(
        view().families_shown().mapFromSource(view().families().index(
            find_row(view().families(), "head", "take notes"), 0)));
    QCOMPARE(pane.hits().rowCount(), 2);
    QCOMPARE(pane.hits().index(0, brixtel::HitsModel::kHit).data().toString(), QString("took notes"));
    QCOMPARE(pane.hits().index(0, brixtel::HitsModel::kLine).data().toInt(), 2);
    QCOMPARE(pane.hits().index(1, brixtel::HitsModel::kHit).data().toString(), QString("take notes"));
    QCOMPARE(pane.hits().index(1, brixtel::HitsModel::kLine).data().toInt(), 6);
  }

  void viewer_places_the_hit_in_a_crlf_file() {
    // Line ends of two bytes before the hit: the viewer counts them as one.
    fs::remove(fixture_->dir().file("corpus/review.txt"));
    fs::remove(fixture_->dir().file("corpus/seminar.txt"));
    // On disk the hit starts at byte 6 + 6 + 3 = 15, in the viewer at character 5 + 5 + 3 = 13.
    // Using the first number would highlight text two characters too far on.
    fixture_->write("corpus/fieldwork.txt", "One.\r\nTwo.\r\nWe took notes there.\r\n");
    run({"fieldwork.txt"});
    select_type("took notes");
    view().hits().open_hit(0);
    QPlainTextEdit& text = view().hits().viewer().text();
    QCOMPARE(text.textCursor().blockNumber(), 2);
    QCOMPARE(text.extraSelections().front().cursor.selectedText(), QString("took notes"));
  }

  void open_result_file_opens_the_run_result() {
    // Stands in for the desktop until the end of the test, so it has to exist before the first
    // click on the button.
    FileLinks links;
    auto* open = find<QPushButton>("OpenResult");
    QVERIFY(!open->isEnabled());
    run();
    QVERIFY(open->isEnabled());
    open->click();
    QCOMPARE(links.opened, QStringList({QFileInfo(fixture_->path("result_collo.txt")).absoluteFilePath()}));
    // When nothing opens it, the tab says so.
    view().set_opener([](const QUrl&) { return false; });
    // The opener now reports failure, which is what brings up the message.
    open->click();
    QCOMPARE(view().run_line().text(), "Nothing on this computer opened " +
                                           QFileInfo(fixture_->path("result_collo.txt")).absoluteFilePath() +
                                           ": open it from a text editor or a spreadsheet.");
    // A new run has no result to open until it ends.
    find<QPushButton>("Process_files")->click();
    QVERIFY(!open->isEnabled());
    // Lets the run finish before cleanup destroys the window.
    QVERIFY(fixture_->wait_idle());
  }

  void batch_run_shows_the_last_file() {
    // Has to be ticked before the run: each text then gets a result of its own beside it, not one
    // common result.
    find<QCheckBox>("BatchFiles")->click();
    run();
    QVERIFY(view().run_line().text().contains("Batch"));
    QVERIFY(view().run_line().text().contains("seminar_collo.txt"));
    FileLinks links;
    find<QPushButton>("OpenResult")->click();
    QCOMPARE(links.opened, QStringList({QFileInfo(fixture_->path("corpus/seminar_collo.txt")).absoluteFilePath()}));
    // seminar.txt alone: its types, counted in it.
    QVERIFY(find_row(view().types(), "type", "small sample") >= 0);
    // The run over all three texts finds this plural too; if it showed here, figures of the other
    // texts would have been mixed in.
    QCOMPARE(find_row(view().types(), "type", "small samples"), -1);
    select_type("small sample");
    QCOMPARE(view().hits().hits().rowCount(), 1);
    QCOMPARE(view().hits().hits().index(0, brixtel::HitsModel::kFile).data().toString(), QString("seminar.txt"));
    QCOMPARE(view().hits().hits().index(0, brixtel::HitsModel::kLine).data().toInt(), 2);
  }

  void export_writes_the_tables_of_the_run() {
    // The run has to save its tables as well, as they are what the export is compared with.
    find<QCheckBox>("SaveTables")->click();
    find<QCheckBox>("SaveWorkbook")->click();
    run();
    const QString exported = fixture_->path("exported");
    QDir().mkpath(exported);
    // The folder dialog takes its answer from this queue, so it is filled before the click.
    window().file_dialogs().push_folder_answer(exported);
    find<QPushButton>("ExportTables")->click();
    QVERIFY(fixture_->wait_idle());
    for (const char* table : {"summary.tsv", "types.tsv", "families.tsv", "kwic.tsv"}) {
      const QString saved = read_all(fixture_->path(std::string("result_collo_tables/") + table));
      // More than one line means a header and at least one row; two empty files would otherwise
      // pass as equal.
      QVERIFY2(saved.count('\n') > 1, table);
      QCOMPARE(read_all(exported + "/" + table), saved);
    }
    QVERIFY(QFile::exists(exported + "/tables.xlsx"));
    QCOMPARE(window().statusBar()->currentMessage(), "The tables were saved in " + exported);
    // The next run saves its tables beside its result again.
    QDir(fixture_->path("result_collo_tables")).removeRecursively();
    find<QPushButton>("Process_files")->click();
    QVERIFY(fixture_->wait_idle());
    // The folder was deleted before this run, so the file can only be new. The export must not
    // have moved later tables to its own folder.
    QVERIFY(QFile::exists(fixture_->path("result_collo_tables/types.tsv")));
  }

  // A list with a pattern entry: the Realisations tab shows the words that
  // filled it, most frequent first; a list without one shows no such tab.
  void realisations_of_pattern_entries() {
    fixture_->write("BaseCollo1.txt", "make ... decision\r\n\tmake a decision\r\n");
    // One plain "make a decision", which has an entry of its own, and two with "quick", which only
    // the pattern can match.
    fixture_->write("corpus/pattern.txt", "Make a decision, make a quick decision, make a quick decision.\r\n");
    run({"pattern.txt"});
    QTabWidget& tables = view().tables();
    const int tab = tables.indexOf(&view().realisations_view());
    QVERIFY(tables.isTabVisible(tab));
    FigureTableModel& realisations = view().realisations();
    // The plain phrase is not listed as a realisation, as it counts for its own entry.
    QCOMPARE(realisations.rowCount(), 1);
    QCOMPARE(row_of(realisations, "entry", "make ... decision"),
             QStringList({"1", "make ... decision", "make a quick decision", "2", "1"}));
    // The filter box narrows this table too, again in any case.
    view().filter().setText("QUICK");
    QCOMPARE(view().realisations_shown().rowCount(), 1);
    view().filter().setText("slow");
    QCOMPARE(view().realisations_shown().rowCount(), 0);

    fs::copy_file(fs::path(brixtel::test::kExamples) / "BaseCollo1.txt", fixture_->dir().file("BaseCollo1.txt"),
                  fs::copy_options::overwrite_existing);
    find<QPushButton>("Process_files")->click();
    QVERIFY(fixture_->wait_idle());
    QVERIFY(!tables.isTabVisible(tab));
    // Counts the model and not the filtered rows, so the 0 does not come from "slow", which is
    // still in the filter box.
    QCOMPARE(realisations.rowCount(), 0);
  }

  // With English forms the example finds "makes progress", which its lists
  // miss: a type of the family "make progress" in italics, naming its entry.
  void forms_stand_out_in_their_family() {
    auto* forms = find<QComboBox>("Inflected_Forms");
    forms->setCurrentIndex(1);
    // Setting the index from code does not send activated, which Qt keeps for a choice made by the
    // user, so the test sends it itself.
    emit forms->activated(1);
    run();
    FigureTableModel& types = view().types();
    const int form_of = types.column_of("form_of");
    QVERIFY(!view().types_view().isColumnHidden(form_of));
    const QStringList form = row_of(types, "type", "makes progress");
    // List, family, type and the entry it is a form of; the figures after these are not compared.
    QCOMPARE(form.mid(0, 4), QStringList({"1", "make progress", "makes progress", "make progress"}));
    for (int row = 0; row < types.rowCount(); ++row) {
      const QModelIndex type = types.index(row, types.column_of("type"));
      const bool is_form = !types.index(row, form_of).data().toString().isEmpty();
      // Checked for every type both ways: a form is in italics and an entry of the lists is not.
      QCOMPARE(type.data(Qt::FontRole).value<QFont>().italic(), is_form);
    }
    forms->setCurrentIndex(0);
    emit forms->activated(0);
    find<QPushButton>("Process_files")->click();
    QVERIFY(fixture_->wait_idle());
    // row_of gives an empty list when it finds no such row.
    QVERIFY(row_of(types, "type", "makes progress").isEmpty());
    QVERIFY(view().types_view().isColumnHidden(form_of));
  }

  void keyness_against_a_reference_corpus() {
    fs::copy_file(brixtel::test::kSourceTree / "tests" / "data" / "reference" / "reference.txt",
                  fixture_->dir().file("reference.txt"));
    // Queued before the click, as the button asks for the file at once.
    window().file_dialogs().push_open_answer({fixture_->path("reference.txt")});
    find<QPushButton>("Reference_Corpus")->click();
    QCOMPARE(find<QLabel>("ReferenceLine")->text(), QString("reference.txt"));
    run();
    QTabWidget& tables = view().tables();
    const int tab = tables.indexOf(&view().keyness_view());
    QVERIFY(tables.isTabVisible(tab));
    // Every row the engine set against the reference, the most key first:
    // take notes, 2 in the example's 214 words against 5 in the reference's 56.
    const brixtel::RunContext& ctx = window().engine().context();
    // Makes sure there is a reference before the next lines dereference it.
    QVERIFY(ctx.reference.has_value());
    FigureTableModel& keyness = view().keyness();
    QCOMPARE(static_cast<size_t>(keyness.rowCount()), brixtel::keyness_rows(ctx.figures, *ctx.reference).size());
    QStringList first;
    for (int column = 0; column < keyness.columnCount(); ++column) first << keyness.index(0, column).data().toString();
    // 5 in 56 words is 89285.71 per million against 9345.79 here. The base-2 logarithm of their
    // ratio is -3.2560 and the difference -89.5327 %, both negative because the example uses the
    // family less. The log-likelihood 8.5807 counts the hits and the remaining words of both
    // texts.
    QCOMPARE(first, QStringList({"1", "take notes", "take notes", "family", "2", "9345.79", "5", "89285.71", "8.5807",
                                 "-3.2560", "-89.5327", "**"}));

    // Sorted as the other tables: numbers as numbers, narrowed by list and text.
    FigureFilter& shown = view().keyness_shown();
    view().keyness_view().sortByColumn(keyness.column_of("log_ratio"), Qt::AscendingOrder);
    // Neighbours are compared as numbers, since as text the minus signs would upset the order.
    for (int row = 1; row < shown.rowCount(); ++row)
      QVERIFY(cell(shown, row - 1, "log_ratio").toDouble() <= cell(shown, row, "log_ratio").toDouble());
    view().list_choice().setCurrentIndex(3);
    // Without this the loop below would pass on an empty table.
    QVERIFY(shown.rowCount() > 0);
    for (int row = 0; row < shown.rowCount(); ++row) QCOMPARE(cell(shown, row, "list"), QString("3"));
    // Back to all lists, so that the text alone narrows the next check.
    view().list_choice().setCurrentIndex(0);
    view().filter().setText("NOTES");
    QVERIFY(shown.rowCount() > 0);
    for (int row = 0; row < shown.rowCount(); ++row) QVERIFY(cell(shown, row, "item").contains("notes"));

    // Without a reference the next run has no keyness.
    find<QToolButton>("ClearReference")->click();
    QCOMPARE(find<QLabel>("ReferenceLine")->text(), QString("no reference"));
    find<QPushButton>("Process_files")->click();
    QVERIFY(fixture_->wait_idle());
    QVERIFY(!tables.isTabVisible(tab));
    QCOMPARE(keyness.rowCount(), 0);
  }

 private:
  brixtel::TCollocations& window() { return fixture_->window(); }
  // The fixture ends the program with the missing name when it finds no such control, so the
  // pointer is never null here.
  ResultsView& view() { return *fixture_->find<ResultsView>("Results"); }
  template <class T>
  T* find(const char* name) {
    return fixture_->find<T>(name);
  }

  // Runs the example's texts (or those named) into result_collo.txt.
  void run(const QStringList& texts = {"fieldwork.txt", "review.txt", "seminar.txt"}) {
    // The answer has to be waiting before Save1 opens the dialog. The name "result" turns into
    // result_collo.txt.
    window().file_dialogs().push_save_answer(fixture_->path("result"));
    find<QAction>("Save1")->trigger();
    QStringList paths;
    for (const QString& text : texts) paths << fixture_->path("corpus/" + text.toStdString());
    // Takes the place of the names set by an earlier run in the same test.
    fixture_->set_files(paths.join('\n'));
    find<QPushButton>("Process_files")->click();
    // A failure here leaves only this helper; the test is marked as failed, but its next lines
    // still run.
    QVERIFY(fixture_->wait_idle());
  }

  // Gives the first row whose cell shows exactly this text, or -1. It searches the model, so
  // neither sorting nor the filter changes the answer.
  static int find_row(const FigureTableModel& model, const std::string& field, const QString& text) {
    const int column = model.column_of(field);
    for (int row = 0; row < model.rowCount(); ++row) {
      if (model.index(row, column).data().toString() == text) return row;
    }
    return -1;
  }
  static QStringList row_of(const FigureTableModel& model, const std::string& field, const QString& text) {
    const int row = find_row(model, field, text);
    QStringList cells;
    // With row -1 the loop does not start and the list stays empty, which callers use to test for
    // a missing row.
    for (int column = 0; row >= 0 && column < model.columnCount(); ++column)
      cells << model.index(row, column).data().toString();
    return cells;
  }
  static QString cell(const FigureFilter& shown, int row, const std::string& field) {
    // The cast is unchecked and relies on the filters in these tests having a FigureTableModel as
    // their source. Columns are looked up there and used on the filter, which changes rows only.
    const auto& model = static_cast<const FigureTableModel&>(*shown.sourceModel());
    return shown.index(row, model.column_of(field)).data().toString();
  }
  QStringList types_shown() {
    QStringList types;
    for (int row = 0; row < view().types_shown().rowCount(); ++row) types << cell(view().types_shown(), row, "type");
    // Sorted so that comparisons do not depend on how the view is ordered at the moment.
    types.sort();
    return types;
  }
  void select_type(const QString& type) {
    const int row = find_row(view().types(), "type", type);
    QVERIFY(row >= 0);
    // Maps the model's row to the view's. A type hidden by the filter has no row there and would
    // leave nothing selected.
    view().types_view().setCurrentIndex(view().types_shown().mapFromSource(view().types().index(row, 0)));
  }

  std::unique_ptr<WindowFixture> fixture_;
};

// Starts the application and runs the slots. The include after it is needed because classes with
// Q_OBJECT are defined in a source file, not in a header.
QTEST_MAIN(TestResultsView)
#include "results_view_test.moc"
