// The file list and the result name: dropping files and folders, the Open
// command, and the Save command's naming rule and overwrite question.
#include <QAction>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QUrl>

#include "WindowFixture.h"

using brixtel::MessageBoxes;
using brixtel::test::WindowFixture;

// Drives the file list and the result name the way a user would, with drag events and menu
// actions, while the dialogs and message boxes take answers queued beforehand. An answer therefore
// has to be pushed before the action that asks for it. Outcomes are read back from the two text
// panes and from the engine's context, which must agree on the result name.
class TestWindowFiles : public QObject {
  Q_OBJECT

 private slots:
  void init() { fixture_ = std::make_unique<WindowFixture>(); }
  void cleanup() { fixture_.reset(); }

  // Covers four rules in one drop: folders are searched at every depth, the .txt ending matches in
  // either case, a file dropped by itself is taken whatever its ending, and a name that does not
  // exist adds no line. So b.doc is skipped inside the folder but added when named directly.
  void drop_of_a_folder_tree_adds_its_text_files() {
    fixture_->write("corpus/a.txt", "a");
    fixture_->write("corpus/b.doc", "b");
    fixture_->write("corpus/sub/c.txt", "c");
    fixture_->write("corpus/sub/deeper/D.TXT", "d");
    // A line already present shows that a drop appends and does not replace.
    file_list()->setPlainText("first.txt");
    // Dropped onto the file list, the names still reach the window.
    drop_onto(file_list()->viewport(), {fixture_->path("corpus"), fixture_->path("corpus/b.doc"),
                                        fixture_->path("missing.txt")});
    QCOMPARE(file_lines(), QStringList({"first.txt", fixture_->path("corpus/a.txt"),
                                        fixture_->path("corpus/sub/c.txt"), fixture_->path("corpus/sub/deeper/D.TXT"),
                                        fixture_->path("corpus/b.doc")}));
  }

  void drop_of_a_folder_passes_over_the_programs_own_files() {
    fixture_->write("corpus/a.txt", "a");
    fixture_->write("corpus/a_collo.txt", "an earlier result");
    fixture_->write("corpus/BaseCollo1.txt", "make a decision");
    // The tables folder holds a single file, so it adds one to the count of 3, next to the earlier
    // result and the base list.
    fixture_->write("corpus/a_collo_tables/notes.txt", "tables");
    drop_onto(file_list()->viewport(), {fixture_->path("corpus")});
    QCOMPARE(file_lines(), QStringList({fixture_->path("corpus/a.txt")}));
    QCOMPARE(fixture_->find<QPlainTextEdit>("Progress")->toPlainText(),
             "Passed over 3 of this program's own files in " + fixture_->path("corpus"));
  }

  void open_adds_the_chosen_files_last_first() {
    file_list()->setPlainText("first.txt");
    brixtel::FileDialogs& dialogs = fixture_->window().file_dialogs();
    dialogs.push_open_answer({"a.txt", "b.txt", "c.txt"});
    // The answers are used one per trigger, in the order pushed, so the second Open is the
    // cancelled one and must add nothing.
    dialogs.push_open_answer({});  // Cancel
    trigger("Open1");
    trigger("Open1");
    QCOMPARE(file_lines(), QStringList({"first.txt", "c.txt", "b.txt", "a.txt"}));
  }

  void save_names_the_result_file_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("result");
    QTest::newRow("bare name gets _collo.txt") << "report" << "report_collo.txt";
    QTest::newRow("extension replaced") << "report.csv" << "report_collo.txt";
    // A name that already contains "_collo." is kept, or it would become x_collo_collo.txt.
    QTest::newRow("a _collo. name stays") << "x_collo.txt" << "x_collo.txt";
  }
  void save_names_the_result_file() {
    QFETCH(QString, chosen);
    QFETCH(QString, result);
    save_as(fixture_->path(chosen.toStdString()));
    QCOMPARE(save_name(), fixture_->path(result.toStdString()));
    QCOMPARE(results()->toPlainText(), fixture_->path(result.toStdString()));
    // Choosing a name only records it; the file must not be created yet.
    QVERIFY(!QFile::exists(fixture_->path(result.toStdString())));
  }

  void existing_file_asks_before_it_is_taken_data() {
    QTest::addColumn<bool>("overwrite");
    QTest::newRow("OK takes it") << true;
    QTest::newRow("Cancel keeps the previous name") << false;
  }
  void existing_file_asks_before_it_is_taken() {
    QFETCH(bool, overwrite);
    // Gives Cancel an earlier name to fall back on. No such file exists, so this save raises no
    // question, which the single text expected below confirms.
    save_as(fixture_->path("first"));
    // The file carries the derived name, not the chosen "report", so the question has to be asked
    // after the naming rule is applied.
    fixture_->write("report_collo.txt", "old");
    const QString existing = fixture_->path("report_collo.txt");
    MessageBoxes& boxes = fixture_->window().message_boxes();
    boxes.push_answer(overwrite ? MessageBoxes::Answer::kOk : MessageBoxes::Answer::kCancel);
    save_as(fixture_->path("report"));
    QCOMPARE(boxes.texts(), QStringList({"File " + existing + " exists. Overwrite?"}));
    const QString first = fixture_->path("first_collo.txt");
    QCOMPARE(save_name(), overwrite ? existing : first);
    // The pane gathers the names line by line: OK adds a second one below the first, Cancel leaves
    // it at one.
    QCOMPARE(results()->toPlainText(), overwrite ? first + "\n" + existing : first);
  }

 private:
  QPlainTextEdit* file_list() { return fixture_->find<QPlainTextEdit>("ListFiles"); }
  QPlainTextEdit* results() { return fixture_->find<QPlainTextEdit>("memoSaveFiles"); }
  // Splitting an empty text gives one empty string, so an empty file list reads as one blank line,
  // not as no lines.
  QStringList file_lines() { return file_list()->toPlainText().split('\n'); }
  QString save_name() { return QString::fromStdString(fixture_->window().engine().context().G_SAVENAME); }
  void trigger(const char* command) { fixture_->find<QAction>(command)->trigger(); }

  void save_as(const QString& chosen) {
    fixture_->window().file_dialogs().push_save_answer(chosen);
    trigger("Save1");
  }

  // Qt hands a drop to the widget that accepted the drag on entering, so the enter event has to
  // come first. Both events are delivered before sendEvent returns and hold only a pointer to
  // data, which may therefore live on the stack.
  static void drop_onto(QWidget* target, const QStringList& names) {
    QList<QUrl> urls;
    for (const QString& name : names) urls << QUrl::fromLocalFile(name);
    QMimeData data;
    data.setUrls(urls);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
  }

  std::unique_ptr<WindowFixture> fixture_;
};

QTEST_MAIN(TestWindowFiles)
#include "window_files_test.moc"
