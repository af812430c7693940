// The file list and the result name: dropping files and folders, the Open
// command, and the Save command's naming rule and overwrite question.
#include <QAction>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QUrl>

#include "WindowFixture.h"
#include "gui/FileListPane.h"

using brixtel::MessageBoxes;
using brixtel::test::WindowFixture;

// Drives a window built by WindowFixture and checks the two places a result name lives, the text
// field and the engine's context, along with the rows of the file list. Answers for dialogs and
// boxes are queued before the command that will ask for them, since a command has finished by the
// time trigger() or click() returns to the test. Slots ending in _data supply the rows for the
// slot named without that suffix. The private helpers reach widgets by object name, so a renamed
// widget breaks the tests at run time, not when they are compiled.
class TestWindowFiles : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls init() before and cleanup() after each test function and each data row, so no
  // row sees another's files, list or queued answers.
  void init() { fixture_ = std::make_unique<WindowFixture>(); }
  // Destroys the old window here. Left to the assignment in init(), the new fixture would be built
  // while the old one was still alive.
  void cleanup() { fixture_.reset(); }

  // The folder walk takes files by extension, so corpus/b.doc is passed over inside the folder but
  // accepted when it is dropped by its own name. The missing file is left out.
  void drop_of_a_folder_tree_adds_its_text_files() {
    fixture_->write("corpus/a.txt", "a");
    fixture_->write("corpus/b.doc", "b");
    fixture_->write("corpus/sub/c.txt", "c");
    // The upper-case extension checks that .TXT counts as a text file too.
    fixture_->write("corpus/sub/deeper/D.TXT", "d");
    fixture_->set_files("first.txt");
    // Dropped onto the file list, the names still reach the window.
    drop_onto(file_list()->viewport(), {fixture_->path("corpus"), fixture_->path("corpus/b.doc"),
                                        fixture_->path("missing.txt")});
    // Names already listed stay in front. The folder's files follow, those of corpus before those
    // of its subfolders, and b.doc comes last because it was dropped after the folder.
    QCOMPARE(file_lines(), QStringList({"first.txt", fixture_->path("corpus/a.txt"),
                                        fixture_->path("corpus/sub/c.txt"), fixture_->path("corpus/sub/deeper/D.TXT"),
                                        fixture_->path("corpus/b.doc")}));
  }

  void drop_of_a_folder_passes_over_the_programs_own_files() {
    fixture_->write("corpus/a.txt", "a");
    fixture_->write("corpus/a_collo.txt", "an earlier result");
    fixture_->write("corpus/BaseCollo1.txt", "make a decision");
    // An ordinary name, passed over because of the folder it lies in. That folder holds one file,
    // so the count of 3 fits whether files or folders are counted.
    fixture_->write("corpus/a_collo_tables/notes.txt", "tables");
    drop_onto(file_list()->viewport(), {fixture_->path("corpus")});
    QCOMPARE(file_lines(), QStringList({fixture_->path("corpus/a.txt")}));
    QCOMPARE(fixture_->find<QPlainTextEdit>("Progress")->toPlainText(),
             "Passed over 3 of this program's own files in " + fixture_->path("corpus"));
  }

  void open_adds_the_chosen_files_in_the_order_chosen() {
    fixture_->set_files("first.txt");
    brixtel::FileDialogs& dialogs = fixture_->window().file_dialogs();
    dialogs.push_open_answer({"a.txt", "b.txt", "c.txt"});
    // Answers are used up in the order pushed: the first trigger takes three names, the second
    // this empty answer, which must leave the list as it was.
    dialogs.push_open_answer({});  // Cancel
    trigger("Open1");
    trigger("Open1");
    QCOMPARE(file_lines(), QStringList({"first.txt", "a.txt", "b.txt", "c.txt"}));
  }

  void save_names_the_result_file_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("result");
    QTest::newRow("bare name gets _collo.txt") << "report" << "report_collo.txt";
    QTest::newRow("extension replaced") << "report.csv" << "report_collo.txt";
    // Adding the suffix again would give x_collo_collo.txt.
    QTest::newRow("a _collo. name stays") << "x_collo.txt" << "x_collo.txt";
  }
  void save_names_the_result_file() {
    QFETCH(QString, chosen);
    QFETCH(QString, result);
    save_as(fixture_->path(chosen.toStdString()));
    QCOMPARE(save_name(), fixture_->path(result.toStdString()));
    QCOMPARE(results()->toPlainText(), fixture_->path(result.toStdString()));
    // Save settles the name and creates nothing; the file must not exist yet.
    QVERIFY(!QFile::exists(fixture_->path(result.toStdString())));
  }

  void existing_file_asks_before_it_is_taken_data() {
    QTest::addColumn<bool>("overwrite");
    QTest::newRow("OK takes it") << true;
    QTest::newRow("Cancel keeps the previous name") << false;
  }
  void existing_file_asks_before_it_is_taken() {
    QFETCH(bool, overwrite);
    // Gives Cancel a previous name to fall back on. No first_collo.txt exists, so this save asks
    // nothing and adds no text to boxes.texts().
    save_as(fixture_->path("first"));
    // The file on disk bears the settled name, not the chosen "report", so the question appears
    // just when the check comes after the naming rule.
    fixture_->write("report_collo.txt", "old");
    const QString existing = fixture_->path("report_collo.txt");
    MessageBoxes& boxes = fixture_->window().message_boxes();
    boxes.push_answer(overwrite ? MessageBoxes::Answer::kOk : MessageBoxes::Answer::kCancel);
    save_as(fixture_->path("report"));
    QCOMPARE(boxes.texts(), QStringList({"File " + existing + " exists. Overwrite?"}));
    const QString first = fixture_->path("first_collo.txt");
    QCOMPARE(save_name(), overwrite ? existing : first);
    QCOMPARE(results()->toPlainText(), overwrite ? existing : first);
  }

  void result_name_follows_the_inputs_until_the_user_gives_one() {
    // One input gives its own folder and base name, with the inner dot turned into an underscore:
    // essay.one.txt becomes essay_one_collo.txt.
    fixture_->set_files(fixture_->path("corpus/essay.one.txt"));
    QCOMPARE(results()->toPlainText(), fixture_->path("corpus/essay_one_collo.txt"));
    // Several inputs take the name of their folder instead: two files in corpus give
    // corpus/corpus_collo.txt.
    fixture_->set_files(fixture_->path("corpus/a.txt") + "\n" + fixture_->path("corpus/b.txt"));
    QCOMPARE(results()->toPlainText(), fixture_->path("corpus/corpus_collo.txt"));
    fixture_->find<QPushButton>("ClearFiles")->click();
    QVERIFY(results()->toPlainText().isEmpty());
    // A name of the user's own, typed or saved, stays whatever the inputs.
    results()->setPlainText(fixture_->path("mine"));
    fixture_->set_files(fixture_->path("corpus/a.txt"));
    QCOMPARE(results()->toPlainText(), fixture_->path("mine"));
    save_as(fixture_->path("report"));
    fixture_->set_files(fixture_->path("corpus/b.txt"));
    QCOMPARE(results()->toPlainText(), fixture_->path("report_collo.txt"));
  }

  // Without a name the run asks for one before anything is disabled, and a
  // typed name is settled by the Save command's rule.
  void process_files_asks_for_a_name_it_lacks() {
    fixture_->write("corpus.txt", "make a decision\n");
    fixture_->set_files(fixture_->path("corpus.txt"));
    // Removes the name that set_files() has just caused to be proposed from corpus.txt; with it in
    // place the run would have a name and not ask.
    results()->clear();
    MessageBoxes& boxes = fixture_->window().message_boxes();
    boxes.push_answer(MessageBoxes::Answer::kOk);
    fixture_->window().file_dialogs().push_save_answer("");  // Cancel
    auto* process = fixture_->find<QPushButton>("Process_files");
    process->click();
    // Checked without waiting: after the cancelled dialog no run may have begun, and the button
    // must still carry its idle text.
    QVERIFY(!fixture_->window().busy());
    QCOMPARE(process->text(), QString("Process Files"));
    QCOMPARE(boxes.texts(), QStringList({"Name the result file first: type its name under \"File to save a result "
                                         "as\", or choose it with File > Save."}));
    QVERIFY(save_name().isEmpty());

    // The spaces and the line break around the name must be trimmed, and .csv gives way to
    // _collo.txt.
    results()->setPlainText("  " + fixture_->path("typed.csv") + "\n");
    boxes.push_answer(MessageBoxes::Answer::kOk);  // the missing lists' error box
    process->click();
    QVERIFY(fixture_->wait_idle());
    QCOMPARE(save_name(), fixture_->path("typed_collo.txt"));
    QCOMPARE(results()->toPlainText(), fixture_->path("typed_collo.txt"));
  }

  void remove_clear_and_moves_keep_the_list_as_arranged() {
    brixtel::FileListPane* list = file_list();
    fixture_->set_files("a.txt\nb.txt\nc.txt\nd.txt");
    QCOMPARE(list->dragDropMode(), QAbstractItemView::InternalMove);
    // Two rows that are not neighbours: taking out row 1 moves d.txt from row 3 to row 2, so a
    // removal by the old row numbers would miss it.
    list->item(1)->setSelected(true);
    list->item(3)->setSelected(true);
    fixture_->find<QPushButton>("RemoveFiles")->click();
    QCOMPARE(file_lines(), QStringList({"a.txt", "c.txt"}));
    list->setCurrentRow(1);
    // The moved row stays current. That is why the second Ctrl+Up finds c.txt already at the top
    // and Delete then removes c.txt, not a.txt.
    QTest::keyClick(list, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(file_lines(), QStringList({"c.txt", "a.txt"}));
    QTest::keyClick(list, Qt::Key_Up, Qt::ControlModifier);  // already first
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(file_lines(), QStringList({"a.txt"}));
    fixture_->find<QPushButton>("ClearFiles")->click();
    QCOMPARE(list->count(), 0);
  }

  void an_empty_window_says_what_to_do_first() {
    auto* status = fixture_->find<QLabel>("RunLine");
    QCOMPARE(file_list()->hint(), QString("Drop text files or folders here, or choose them with File > Open."));
    QCOMPARE(fixture_->find<QLabel>("ListsLine")->text(), QString("BaseCollo1–3 missing"));
    // path("") ends in a separator, which chopped(1) takes off before the full stop.
    const QString hint =
        "in " + QDir::toNativeSeparators(fixture_->path("")).chopped(1) + ". Now add the files to process.";
    QCOMPARE(status->text(), hint);
    fixture_->set_files("a.txt");
    QVERIFY(status->text().isEmpty());
    fixture_->find<QPushButton>("ClearFiles")->click();
    QCOMPARE(status->text(), hint);
  }

 private:
  brixtel::FileListPane* file_list() { return fixture_->find<brixtel::FileListPane>("ListFiles"); }
  QPlainTextEdit* results() { return fixture_->find<QPlainTextEdit>("memoSaveFiles"); }
  QStringList file_lines() { return fixture_->files(); }
  // The name as the engine holds it, which can differ from the text in the field until Save or a
  // run settles it.
  QString save_name() { return QString::fromStdString(fixture_->window().engine().context().G_SAVENAME); }
  void trigger(const char* command) { fixture_->find<QAction>(command)->trigger(); }

  void save_as(const QString& chosen) {
    fixture_->window().file_dialogs().push_save_answer(chosen);
    trigger("Save1");
  }

  // Sends the enter event before the drop, the order in which Qt delivers a real one. The events
  // hold just a pointer to data; that works because sendEvent() returns after the target has
  // handled the event, while data is still in scope.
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

// Supplies main() with the application object that widgets need. The .moc include below is
// required because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestWindowFiles)
#include "window_files_test.moc"
