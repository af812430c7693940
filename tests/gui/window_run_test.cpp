// Work started from the window: a profiling run by "Process Files" on the
// worker thread, with its question answered, its controls disabled and its
// result file written; errors shown in the error box; the log pane; the list
// commands of the "File" menu; stopping a run by "Stop" or Esc; closing the
// window during a run.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextEdit>
#include <QStatusBar>
#include <QThread>
#include <QTimer>
#include <QElapsedTimer>
#include <functional>

#include "WindowFixture.h"

using brixtel::MessageBoxes;
using brixtel::test::WindowFixture;

namespace {

// The boxes part their lines with a bare "\r", and the test compares the whole text, so the breaks
// must match as well.
const char* const kRenameQuestion =
    "The file BaseCollo2.txt\rseems to be called: BaseCollo2.txt.txt\rWould you like me to fix this?";

// Acts on the next modal dialog once it is shown.
void answer_next_dialog(std::function<void(QDialog&)> act) {
  // Call this before the code that opens the dialog: a modal dialog blocks its caller, and the
  // timer then fires from the dialog's own event loop. While no dialog is active the function arms
  // itself again every 10 ms, so it does not matter how long the dialog takes to appear.
  QTimer::singleShot(10, [act] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) {
      answer_next_dialog(act);
      return;
    }
    act(*dialog);
  });
}

}  // namespace

// The tests queue answers for dialogs and message boxes, press the real controls, wait with
// wait_idle() until the work is over, and then read the widgets and the files in the fixture's
// folder. What is checked between the click and wait_idle() is the state during a run, because the
// UI thread has not yet handled its end. The _data methods supply the rows, and init() and
// cleanup() run around each row, so every row starts with a new window and folder.
class TestWindowRun : public QObject {
  Q_OBJECT

 private slots:
  // The corpus holds 4 collocations in 14 words: "make a decision" and "made a decision" from list
  // 1, "look up" from list 2 and "take part" from list 3. Later tests rely on these figures.
  void init() {
    fixture_ = std::make_unique<WindowFixture>();
    fixture_->write("BaseCollo1.txt", "make a decision\t0\r\n\tmade a decision\t0\r\n");
    fixture_->write("BaseCollo2.txt", "look up\t0\r\n");
    fixture_->write("BaseCollo3.txt", "take part\t0\r\n");
    fixture_->write("corpus.txt", "We make a decision and take part.\r\nThey made a decision to look up.\r\n");
  }
  void cleanup() { fixture_.reset(); }

  // A combined run needs a name from Save, whereas a batch run derives it from the input:
  // corpus.txt gives corpus_collo.txt.
  void process_files_runs_off_the_ui_thread_data() {
    QTest::addColumn<bool>("batch");
    QTest::addColumn<QString>("result");
    QTest::newRow("combined, named by Save") << false << "result_collo.txt";
    QTest::newRow("batch, named after the input") << true << "corpus_collo.txt";
  }
  void process_files_runs_off_the_ui_thread() {
    QFETCH(bool, batch);
    QFETCH(QString, result);
    // List 2 is misnamed: the run asks to fix it, and the test says OK.
    QFile::rename(fixture_->path("BaseCollo2.txt"), fixture_->path("BaseCollo2.txt.txt"));
    // The answer is queued before the click, since the question comes up while the run is under
    // way.
    MessageBoxes& boxes = window().message_boxes();
    boxes.push_answer(MessageBoxes::Answer::kOk);
    if (!batch) save_as("result");
    if (batch) find<QCheckBox>("BatchFiles")->click();
    const QString corpus = fixture_->path("corpus.txt");
    fixture_->set_files(corpus);

    find<QPushButton>("Process_files")->click();
    // No events are handled between the click and wait_idle(), so the window stays busy for the
    // checks below even if the worker finishes quickly.
    QVERIFY(window().busy());
    for (const char* name : {"ListFiles", "BaseWrdNum", "Basewrd1_on", "sortbyfreq", "BatchFiles"}) {
      QVERIFY2(!find<QWidget>(name)->isEnabled(), name);
    }
    // The button stops the run meanwhile.
    QVERIFY(find<QWidget>("Process_files")->isEnabled());
    QCOMPARE(find<QPushButton>("Process_files")->text(), QString("Stop"));
    for (const char* name : {"Open1", "Save1", "CopyNewBaseList1", "MakeHeadWordList1", "RemoveDupColloc"}) {
      QVERIFY2(!find<QAction>(name)->isEnabled(), name);
    }
    // Exit stays enabled, so the window can still be asked to close during a run.
    QVERIFY(find<QAction>("Exit1")->isEnabled());
    QVERIFY(fixture_->wait_idle());

    // Comparing the whole list also proves that no other box came up.
    QCOMPARE(boxes.texts(), QStringList{kRenameQuestion});
    QVERIFY(QFile::exists(fixture_->path("BaseCollo2.txt")));
    const QString text = QString::fromStdString(fixture_->dir().read(result.toStdString()));
    QVERIFY2(text.contains(" Input File Name: " + corpus + "\r\n"), qPrintable(text));
    QVERIFY(text.contains(" \tNumber of lines: 2\r\n"));
    // The count reaches 4 only if "look up" was found, so the list was renamed in time for this
    // same run.
    QVERIFY(text.contains(" \tNumber of collocations: 4\r\n"));
    QVERIFY(text.contains("Types Found In Collo List One"));
    // Neither of these files may remain in the folder once the run is over.
    QVERIFY(!fixture_->dir().exists("tree.dvp"));
    QVERIFY(!fixture_->dir().exists("temp$$$.dvp"));

    const QString log = find<QPlainTextEdit>("Progress")->toPlainText();
    QVERIFY(log.startsWith("Start......................................................."));
    // The pane ends its lines with "\n", where the result file has "\r\n".
    QVERIFY(log.contains("\n Input File Name: " + corpus + "\n"));
    QCOMPARE(find<QProgressBar>("ProgressBar1")->value(), 100);
    // The pane names the result in the batch row too, where nothing was chosen with Save.
    QCOMPARE(find<QPlainTextEdit>("memoSaveFiles")->toPlainText(), fixture_->path(result.toStdString()));
    for (const char* name : {"ListFiles", "BaseWrdNum", "Basewrd1_on", "BatchFiles", "Process_files"}) {
      QVERIFY2(find<QWidget>(name)->isEnabled(), name);
    }
    // Zero_base must stay disabled: the end of a run does not simply enable every control.
    QVERIFY(!find<QWidget>("Zero_base")->isEnabled());
    QVERIFY(find<QWidget>("sortbyfreq")->isEnabled());
    QCOMPARE(find<QPushButton>("Process_files")->text(), QString("Process Files"));
  }

  // The file list is checked before anything is scanned or overwritten:
  // "corus.txt" is missing, "corpus.txt" listed twice (once as "./corpus.txt").
  void pre_run_check_of_the_file_list_data() {
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<bool>("answer_ok");
    QTest::addColumn<QString>("box");  // %1 stands for the folder
    QTest::addColumn<bool>("runs");
    QTest::addColumn<QStringList>("marked");  // when no run starts
    const QStringList mistyped{"corpus.txt", "corus.txt", "./corpus.txt"};
    // Three names are listed; one is missing and one is a second spelling of corpus.txt, which
    // leaves 1 to profile. The duplicate is named as it was typed.
    const QString question = "1 file not found: %1corus.txt; 1 file listed twice: %1./corpus.txt; profile the other 1?";
    QTest::newRow("cancel: nothing scanned, the missing file marked") << mistyped << false << question << false
                                                                       << QStringList{"corus.txt"};
    QTest::newRow("ok: the others profiled once") << mistyped << true << question << true << QStringList{};
    // Here the box is only an error to acknowledge, so even OK starts no run.
    QTest::newRow("none found: error, no run") << QStringList{"corus.txt", "gone.txt"} << true
                                               << "2 files not found: %1corus.txt, %1gone.txt; nothing to profile."
                                               << false << QStringList{"corus.txt", "gone.txt"};
  }
  void pre_run_check_of_the_file_list() {
    QFETCH(QStringList, listed);
    QFETCH(bool, answer_ok);
    QFETCH(QString, box);
    QFETCH(bool, runs);
    QFETCH(QStringList, marked);
    // An existing result makes Save ask about overwriting, and its content later shows whether a
    // run wrote to it.
    fixture_->write("result_collo.txt", "an earlier result");
    window().message_boxes().push_answer(MessageBoxes::Answer::kOk);  // overwrite it
    save_as("result_collo.txt");
    QStringList paths;
    for (const QString& name : listed) paths << fixture_->path(name.toStdString());
    auto* list = find<brixtel::FileListPane>("ListFiles");
    list->set_names(paths);
    MessageBoxes& boxes = window().message_boxes();
    // The overwrite question is already in texts(), so the boxes of the check are counted from
    // here.
    const qsizetype boxes_before = boxes.texts().size();
    boxes.push_answer(answer_ok ? MessageBoxes::Answer::kOk : MessageBoxes::Answer::kCancel);

    find<QPushButton>("Process_files")->click();
    // arg() fills in every %1, so the row naming two missing files gets the folder in both places.
    // The box is answered within the click, so its text can be compared at once.
    QCOMPARE(boxes.texts().mid(boxes_before), QStringList{box.arg(fixture_->path(""))});
    QCOMPARE(window().busy(), runs);
    QVERIFY(fixture_->wait_idle());
    const std::string result = fixture_->dir().read("result_collo.txt");
    if (!runs) {
      QCOMPARE(result, std::string("an earlier result"));
      // Without a run the list keeps all its entries, the duplicate included; only the missing
      // ones are marked.
      QCOMPARE(list->names(), paths);
      const QStringList shown = list->marked_names();
      QStringList expected;
      for (const QString& name : marked) expected << fixture_->path(name.toStdString());
      QCOMPARE(shown, expected);
      QVERIFY(find<QPlainTextEdit>("Progress")->toPlainText().isEmpty());
      return;
    }
    QVERIFY(result.find(" Input File Name: " + fixture_->dir().file("corpus.txt") + "\r\n") != std::string::npos);
    // Profiled twice, corpus.txt would have given 4 lines.
    QVERIFY2(result.find(" \tNumber of lines: 2\r\n") != std::string::npos, result.c_str());
    // When the run goes ahead, the list itself is cut down to the files that are profiled.
    QCOMPARE(list->names(), QStringList{fixture_->path("corpus.txt")});
    QVERIFY(find<QPlainTextEdit>("Progress")->toPlainText().contains(fixture_->path("corus.txt") + " not found"));
  }

  // Three files of different sizes, the last the largest: the overall bar
  // moves forward only, the line under it names each file in turn and the
  // title leads with the percent while the run works.
  void overall_progress_moves_forward_over_a_three_file_run() {
    std::string big;
    for (int i = 0; i < 20000; ++i) big += "We make a decision and take part.\r\n";
    // Each line is 35 bytes, so c.txt has 700,000 bytes and b.txt gets the first 175,000, exactly
    // 5,000 whole lines. A bar that gave each file an equal share would not reflect such sizes.
    fixture_->write("b.txt", big.substr(0, big.size() / 4));
    fixture_->write("c.txt", big);
    fixture_->set_files(
        QStringList{fixture_->path("corpus.txt"), fixture_->path("b.txt"), fixture_->path("c.txt")}.join('\n'));
    save_as("result");
    auto* overall = find<QProgressBar>("OverallBar");
    auto* line = find<QLabel>("RunLine");
    QList<int> values;
    QStringList titles;
    // Both signals are connected before the click so that the first change is recorded as well.
    connect(overall, &QProgressBar::valueChanged, this, [&](int value) { values << value; });
    connect(&window(), &QWidget::windowTitleChanged, this, [&](const QString& title) { titles << title; });

    find<QPushButton>("Process_files")->click();
    QVERIFY(fixture_->wait_idle());

    // The list must hold something before back() is called on it; an empty one would also let the
    // loop pass without checking anything.
    QVERIFY(!values.isEmpty());
    for (qsizetype i = 1; i < values.size(); ++i) QVERIFY2(values[i] >= values[i - 1], qPrintable(QString::number(i)));
    QCOMPARE(values.back(), 100);
    QVERIFY2(line->text().startsWith("File 3 of 3 — "), qPrintable(line->text()));
    QVERIFY2(line->text().contains(" KB"), qPrintable(line->text()));
    // The title names the lists folder, led by the run's percent during the run.
    const QString name = QDir::cleanPath(fixture_->path("")) + " — BrixtelApp";
    QVERIFY(titles.contains("100 % — " + name));
    // Every title but one must lead with a percent; the exception is the plain title set when the
    // run ends. The name is escaped because a folder path may hold characters with a meaning in a
    // regular expression.
    QVERIFY(titles.filter(QRegularExpression("^\\d+ % — " + QRegularExpression::escape(name) + "$")).size() ==
            titles.size() - 1);
    QCOMPARE(window().windowTitle(), name);
  }

  void stop_ends_the_run_and_enables_the_controls_data() {
    QTest::addColumn<bool>("escape");
    QTest::newRow("the Stop button") << false;
    QTest::newRow("the Esc key") << true;
  }
  // The older result has to survive the stop although its overwriting was agreed to, so a run may
  // replace the file only when it completes.
  void stop_ends_the_run_and_enables_the_controls() {
    QFETCH(bool, escape);
    fixture_->write("result_collo.txt", "an older result\r\n");
    write_big_corpus();
    fixture_->set_files(fixture_->path("big.txt"));
    window().message_boxes().push_answer(MessageBoxes::Answer::kOk);  // Save: overwrite
    save_as("result");
    // This gives the controls a mixed state before the run. Afterwards sortbyfreq must be enabled
    // and sortbyalpha still disabled, which enabling everything would get wrong.
    find<QCheckBox>("sortbyfreq")->click();  // its two siblings are disabled on their own
    if (escape) {
      window().activateWindow();
      // The window must be active before the key is sent to it.
      QVERIFY(QTest::qWaitForWindowActive(&window()));
    }

    find<QPushButton>("Process_files")->click();
    QVERIFY(window().busy());
    if (escape) {
      QTest::keyClick(&window(), Qt::Key_Escape);
    } else {
      // This is the same button as the one that started the run; while the window is busy a click
      // on it stops.
      find<QPushButton>("Process_files")->click();
    }
    QVERIFY(fixture_->wait_idle());

    const QString log = find<QPlainTextEdit>("Progress")->toPlainText();
    QVERIFY2(log.endsWith(" Stopped."), qPrintable(log.right(300)));
    QCOMPARE(fixture_->dir().read("result_collo.txt"), std::string("an older result\r\n"));
    // A stopped run may not leave a hidden file behind either.
    QVERIFY(fixture_->dir().hidden().empty());
    QVERIFY(!fixture_->dir().exists("tree.dvp"));
    QVERIFY(!fixture_->dir().exists("temp$$$.dvp"));
    QCOMPARE(find<QPushButton>("Process_files")->text(), QString("Process Files"));
    for (const char* name : {"ListFiles", "BaseWrdNum", "Basewrd1_on", "sortbyfreq", "BatchFiles", "Process_files"}) {
      QVERIFY2(find<QWidget>(name)->isEnabled(), name);
    }
    QVERIFY(!find<QWidget>("sortbyalpha")->isEnabled());
    QVERIFY(find<QAction>("Open1")->isEnabled());
    // The status bar must be empty again, with no message about the stop left standing.
    QVERIFY(window().statusBar()->currentMessage().isEmpty());

    // The next run is whole.
    find<QPushButton>("Process_files")->click();
    // A stop must not carry over: the same window has to complete its next run and replace the
    // older result.
    QVERIFY(fixture_->wait_idle());
    QVERIFY(fixture_->dir().read("result_collo.txt").find(" ...Finished\r\n") != std::string::npos);
  }

  // A stop asked for once the run has saved its result says that it came
  // too late instead of leaving "Stopping..." to be read as a stop.
  void a_stop_after_the_run_has_ended_says_it_came_too_late() {
    fixture_->set_files(fixture_->path("corpus.txt"));
    save_as("late");
    const QString result = fixture_->path("late_collo.txt");
    find<QPushButton>("Process_files")->click();
    // The UI thread answers nothing meanwhile: the run's end is not yet seen.
    QElapsedTimer waited;
    // The loop sleeps without handling events, so the worker can save its result while the window
    // still believes the run is going on. It gives up after 20 seconds.
    waited.start();
    while (!QFile::exists(result) && waited.elapsed() < 20000) QThread::msleep(5);
    QVERIFY(window().busy());
    // The button still acts as Stop, because the window has not yet seen the end of the run.
    find<QPushButton>("Process_files")->click();  // "Stop"
    QVERIFY(fixture_->wait_idle());
    QCOMPARE(window().statusBar()->currentMessage(), "Too late to stop: the run had ended and saved " + result);
    QVERIFY(fixture_->dir().read("late_collo.txt").find(" ...Finished\r\n") != std::string::npos);
  }

  void also_save_tables_reaches_the_run() {
    save_as("result");
    fixture_->set_files(fixture_->path("corpus.txt"));
    // SaveWorkbook depends on SaveTables: it can be ticked only while that box is ticked.
    QVERIFY(!find<QWidget>("SaveWorkbook")->isEnabled());
    find<QCheckBox>("SaveTables")->click();
    QVERIFY(find<QWidget>("SaveWorkbook")->isEnabled());
    find<QPushButton>("Process_files")->click();
    QVERIFY(!find<QWidget>("SaveTables")->isEnabled());
    QVERIFY(!find<QWidget>("SaveWorkbook")->isEnabled());
    QVERIFY(fixture_->wait_idle());
    // After the run SaveWorkbook is enabled again because SaveTables is still ticked; once that is
    // unticked, a run leaves it disabled.
    QVERIFY(find<QWidget>("SaveWorkbook")->isEnabled());

    // Lists 1, 2 and 3 cover 6, 2 and 2 of the 14 running words.
    const std::string summary = fixture_->dir().read("result_collo_tables/summary.tsv");
    // The row gives 14 words, 4 collocations and 10 words covered: 10 / 14 = 71.43 %.
    QVERIFY2(summary.find("\nall\t14\t4\t10\t71.43\t71.43\t") != std::string::npos, summary.c_str());
    QVERIFY(!fixture_->dir().exists("result_collo_tables/tables.xlsx"));  // not asked for
    const QString log = find<QPlainTextEdit>("Progress")->toPlainText();
    // The shares add up list by list: 6 / 14 = 42.86 %, 8 / 14 = 57.14 % and 10 / 14 = 71.43 %.
    QVERIFY2(log.endsWith("\n Coverage: list 1 42.86 %, lists 1-2 57.14 %, lists 1-3 71.43 % of 14 running words\n"
                          " Tables: " + fixture_->path("result_collo_tables") +
                          "\n Run settings saved in " + fixture_->path("result_collo.run-settings")),
             qPrintable(log));

    // Unticked, the next run saves none.
    fixture_->dir().write("result_collo_tables/summary.tsv", "old");
    find<QCheckBox>("SaveTables")->click();
    find<QPushButton>("Process_files")->click();
    QVERIFY(fixture_->wait_idle());
    // The planted text is still there, so the run without the box did not touch the tables folder.
    QCOMPARE(fixture_->dir().read("result_collo_tables/summary.tsv"), std::string("old"));
    QVERIFY(find<QPlainTextEdit>("Progress")->toPlainText().endsWith(
        " ...Finished\n Coverage: list 1 42.86 %, lists 1-2 57.14 %, lists 1-3 71.43 % of 14 running words\n"
        " Run settings saved in " + fixture_->path("result_collo.run-settings")));
    QVERIFY(!find<QWidget>("SaveWorkbook")->isEnabled());

    // Ticked with the tables, the workbook joins them.
    find<QCheckBox>("SaveTables")->click();
    // SaveTables has to be clicked first, since click() does nothing on a disabled box.
    find<QCheckBox>("SaveWorkbook")->click();
    find<QPushButton>("Process_files")->click();
    QVERIFY(fixture_->wait_idle());
    QVERIFY(fixture_->dir().exists("result_collo_tables/tables.xlsx"));
  }

  void unicode_box_reaches_the_run_data() {
    QTest::addColumn<bool>("unicode");
    QTest::addColumn<QString>("collocations");
    // Without its accented bytes the entry reads "caf au lait". "CAF AU LAIT" loses its bytes
    // likewise and matches, but "cafe" followed by a combining accent keeps its e and does not.
    QTest::newRow("unticked: bytes, accents dropped from entry and text") << false << "1";
    // As Unicode, both the capital letter and the e with a combining accent match the entry's
    // small letter, which gives 2.
    QTest::newRow("ticked: letters of every script") << true << "2";
  }
  void unicode_box_reaches_the_run() {
    QFETCH(bool, unicode);
    QFETCH(QString, collocations);
    fixture_->write("BaseCollo1.txt", "caf\xC3\xA9 au lait\t0\r\n");
    fixture_->write("corpus.txt", "Un CAF\xC3\x89 AU LAIT, un cafe\xCC\x81 au lait.\r\n");
    QVERIFY(!find<QCheckBox>("Unicode_Text")->isChecked());
    if (unicode) find<QCheckBox>("Unicode_Text")->click();
    // Unticked, the run ends by offering to run again as Unicode: declined.
    if (!unicode) window().message_boxes().push_answer(MessageBoxes::Answer::kCancel);
    run_corpus_and_expect(collocations);
  }

  // Under letter settings where "." parts words as a blank does, in either
  // tokenizer: "take. notes" is found unless the box keeps collocations
  // within sentences, and "take" + line end + "notes" only across line ends.
  void scan_boxes_reach_the_run_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("collocations");
    // The text holds "take. Notes", "take notes" and "take" + line end + "notes". With no box
    // ticked the first two count; Within_Sentences drops the first, and Across_Lines adds the
    // third.
    QTest::newRow("none ticked") << "" << "2";
    QTest::newRow("within sentences") << "Within_Sentences" << "1";
    QTest::newRow("across line ends") << "Across_Lines" << "3";
  }
  void scan_boxes_reach_the_run() {
    QFETCH(QString, box);
    QFETCH(QString, collocations);
    // Each line is a character followed by its digit; "." gets the same digit as the blank, and
    // the letters share another.
    std::string letters = " 3\r\n.3\r\n";
    for (char c = 'a'; c <= 'z'; ++c) letters += std::string(1, c) + "2\r\n";
    fixture_->write("tolvane.txt", letters);
    fixture_->write("BaseCollo1.txt", "take notes\t0\r\n");
    fixture_->write("corpus.txt", "We take. Notes were taken; take notes.\r\nWe take\r\nnotes.\r\n");
    if (!box.isEmpty()) find<QCheckBox>(qPrintable(box))->click();
    run_corpus_and_expect(collocations);
  }

  // "Gap": the most words "..." stands for, gaps of 0, 2 and 4 words here.
  void gap_field_reaches_the_run_data() {
    QTest::addColumn<int>("gap");
    QTest::addColumn<QString>("collocations");
    // With at most 3 words in the gap, "make decision" (0) and "make a good decision" (2) are
    // found, and the one with 4 words between is not.
    QTest::newRow("no gap") << 0 << "1";
    QTest::newRow("default") << 3 << "2";
    QTest::newRow("four words") << 4 << "3";
  }
  void gap_field_reaches_the_run() {
    QFETCH(int, gap);
    QFETCH(QString, collocations);
    fixture_->write("BaseCollo1.txt", "make ... decision\t0\r\n");
    fixture_->write("corpus.txt", "We make decision, make a good decision and make a very very good decision.\r\n");
    auto* field = find<QSpinBox>("Max_Gap");
    // The default is checked before it is set, so the row with 3 tests a field left as it was.
    QCOMPARE(field->value(), 3);
    field->setValue(gap);
    run_corpus_and_expect(collocations);
  }

  // "Forms": off finds only what the list says, English and a lemma list
  // (asked for when its item is chosen) also the entry's inflected forms.
  void forms_choice_reaches_the_run_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("collocations");
    QTest::newRow("off") << 0 << "1";
    // The English rules reach "made" and "makes"; the lemma list names only "made", so it finds
    // one fewer.
    QTest::newRow("English") << 1 << "3";
    QTest::newRow("lemma list") << 2 << "2";
  }
  void forms_choice_reaches_the_run() {
    QFETCH(int, item);
    QFETCH(QString, collocations);
    fixture_->write("BaseCollo1.txt", "make a decision\t0\r\n");
    fixture_->write("lemmas.txt", "make -> made\r\n");
    fixture_->write("corpus.txt", "We make a decision; they made a decision; she makes a decision.\r\n");
    auto* forms = find<QComboBox>("Inflected_Forms");
    if (item == 2) fixture_->window().file_dialogs().push_open_answer({fixture_->path("lemmas.txt")});
    forms->setCurrentIndex(item);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice by the user, so the
    // test emits it. The lemma file's answer is queued before, because this signal is what opens
    // the dialog.
    emit forms->activated(item);
    run_corpus_and_expect(collocations);
  }

  // A run without Unicode text over accented words ends by offering to
  // tick the box and run again: OK runs again with it, Cancel leaves it.
  void non_ascii_text_offers_a_unicode_run_data() {
    QTest::addColumn<bool>("accept");
    QTest::newRow("OK: run again as Unicode") << true;
    QTest::newRow("Cancel: as it was") << false;
  }
  void non_ascii_text_offers_a_unicode_run() {
    QFETCH(bool, accept);
    fixture_->write("BaseCollo1.txt", "caf\xC3\xA9 au lait\t0\r\n");
    fixture_->write("corpus.txt", "Un CAF\xC3\x89 AU LAIT, un cafe\xCC\x81 au lait.\r\n");
    MessageBoxes& boxes = window().message_boxes();
    boxes.push_answer(accept ? MessageBoxes::Answer::kOk : MessageBoxes::Answer::kCancel);
    save_as("result");
    fixture_->set_files(fixture_->path("corpus.txt"));
    find<QPushButton>("Process_files")->click();
    QVERIFY(fixture_->wait_idle());
    QCOMPARE(boxes.texts().size(), 1);
    // The two words are the "caf" ones with their accents, in the precomposed and the combining
    // spelling; the box quotes the first as it stands in the text.
    QVERIFY2(boxes.texts().front().contains("2 words of the input hold characters beyond a\u2013z, such as "
                                            "\u201cCAF\u00c9\u201d"),
             qPrintable(boxes.texts().front()));
    // The file is read anew at each call, because the second run replaces it.
    const auto result = [&] { return QString::fromStdString(fixture_->dir().read("result_collo.txt")); };
    if (accept) {
      // The second run starts on its own after the box is answered, so wait_idle() alone could
      // return before it has begun. The result is polled until it shows the new count.
      QTRY_VERIFY_WITH_TIMEOUT(result().contains(" \tNumber of collocations: 2\r\n"), 20000);
      QVERIFY(fixture_->wait_idle());
    } else {
      // The short wait gives a wrongly started second run the time to show itself.
      QTest::qWait(50);
      QVERIFY(!window().busy());
      QVERIFY(result().contains(" \tNumber of collocations: 1\r\n"));
    }
    QCOMPARE(find<QCheckBox>("Unicode_Text")->isChecked(), accept);
    // The second run is made with the box ticked and must not offer the same again.
    QCOMPARE(boxes.texts().size(), 1);
  }

  void encoding_list_follows_the_box_and_reaches_the_run_data() {
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("collocations");
    // The text is Windows-1252: read as UTF-8, its "\xE9\xA0" (e acute and
    // a no-break space) are two invalid sequences, non-letters that part no
    // words, so "caf" and "au" run together.
    QTest::newRow("auto") << "auto" << "1";
    // Read as UTF-8 the text has no word "au" standing alone, so "au lait" is not found; as
    // Windows-1252 the no-break space parts the words.
    QTest::newRow("UTF-8") << "UTF-8" << "0";
    QTest::newRow("Windows-1252") << "Windows-1252" << "1";
  }
  void encoding_list_follows_the_box_and_reaches_the_run() {
    QFETCH(QString, encoding);
    QFETCH(QString, collocations);
    fixture_->write("BaseCollo1.txt", "au lait\t0\r\n");
    // The literal is split because "a" is a hex digit and would otherwise be taken into the \xA0
    // escape.
    fixture_->write("corpus.txt", "Un caf\xE9\xA0" "au lait.\r\n");
    auto* list = find<QComboBox>("Text_Encoding");
    QCOMPARE(list->currentText(), QString("auto"));
    QVERIFY(!list->isEnabled());
    find<QCheckBox>("Unicode_Text")->click();
    QVERIFY(list->isEnabled());
    list->setCurrentIndex(list->findText(encoding));
    run_corpus_and_expect(collocations);
    // A failed QVERIFY in the helper returns only from the helper, so the test has to stop here
    // itself.
    if (QTest::currentTestFailed()) return;
    // Enabled again after the run, and disabled with the box.
    QVERIFY(list->isEnabled());
    find<QCheckBox>("Unicode_Text")->click();
    QVERIFY(!list->isEnabled());
  }

  void file_error_shows_its_text_and_the_next_run_starts_afresh() {
    fixture_->set_files(fixture_->path("corpus.txt"));
    // The folder "missing" does not exist, so the result cannot be written there.
    save_as("missing/result");
    MessageBoxes& boxes = window().message_boxes();
    boxes.push_answer(MessageBoxes::Answer::kOk);
    find<QPushButton>("Process_files")->click();
    QVERIFY(fixture_->wait_idle());
    QCOMPARE(boxes.texts().size(), 1);
    QVERIFY2(boxes.texts().front().contains("missing/result_collo.txt"), qPrintable(boxes.texts().front()));
    QVERIFY(find<QWidget>("Process_files")->isEnabled());

    save_as("result");
    find<QPushButton>("Process_files")->click();
    QVERIFY(fixture_->wait_idle());
    // The count is still 1: the second run raised no box, and nothing of the first error was left
    // over.
    QCOMPARE(boxes.texts().size(), 1);
    QVERIFY(fixture_->dir().read("result_collo.txt").find("Number of collocations: 4") != std::string::npos);
  }

  void log_pane_shows_messages_as_written() {
    brixtel::RunContext& ctx = window().engine().context();
    // The log writes to both the pane and OUTFILE, so the test opens a file of its own and closes
    // it before reading it back.
    ctx.OUTFILE.emplace(fixture_->dir().file("out.txt"), brixtel::TextWriter::Mode::kCreate);
    ctx.log.WRITE_MSG("done", "", 1);
    ctx.log.WRITE_MSG("more", "", -1);
    ctx.log.WRITE_MSG("bad", "ERROR", -5);
    ctx.OUTFILE->close();
    ctx.OUTFILE.reset();
    // Pane and file lay out the same three messages differently: in the pane "ERROR bad" starts a
    // line of its own, in the file it follows "more" directly.
    QCOMPARE(find<QPlainTextEdit>("Progress")->toPlainText(), QString(" done\n  more\nERROR bad"));
    QCOMPARE(fixture_->dir().read("out.txt"), std::string(" done\r\n\r\n moreERROR bad\r\n"));
  }

  void list_commands_run_from_the_menu_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("expected");
    QTest::newRow("head list") << "MakeHeadWordList1" << "headCollo.txt" << "make a decision 0";
    QTest::newRow("move/copy") << "CopyNewBaseList1" << "basecollo_user.txt" << "make a decision";
    QTest::newRow("duplicates") << "RemoveDupColloc" << "BaseCollo_new.txt" << "take part";
  }
  void list_commands_run_from_the_menu() {
    QFETCH(QString, command);
    QFETCH(QString, output);
    QFETCH(QString, expected);
    if (command != "RemoveDupColloc") {
      // This is armed before the command is triggered, because the dialog blocks until its button
      // is clicked. Duplicate removal opens no such dialog.
      answer_next_dialog([](QDialog& dialog) { dialog.findChild<QPushButton*>("CopyOK")->click(); });
    }
    // The dialog's defaults move over lists without counts: the window offers
    // an update first (Cancel goes on) and asks before the move. Duplicate
    // removal asks first too.
    const bool move = command == "CopyNewBaseList1";
    const bool dedupe = command == "RemoveDupColloc";
    if (move) window().message_boxes().push_answer(MessageBoxes::Answer::kCancel);
    // Answers are taken in the order they were queued, so for the move Cancel meets the update
    // offer and OK the question after it.
    if (move || dedupe) window().message_boxes().push_answer(MessageBoxes::Answer::kOk);
    find<QAction>(qPrintable(command))->trigger();
    QVERIFY(fixture_->wait_idle());
    QCOMPARE(window().message_boxes().texts().size(), move ? 2 : dedupe ? 1 : 0);
    const std::string text = fixture_->dir().read(output.toStdString());
    QVERIFY2(text.find(expected.toStdString()) != std::string::npos, text.c_str());
  }

  void move_shows_the_dry_run_figures_and_asks_first_data() {
    QTest::addColumn<bool>("go_on");
    QTest::newRow("OK: the families move") << true;
    QTest::newRow("Cancel: nothing changes") << false;
  }
  void move_shows_the_dry_run_figures_and_asks_first() {
    QFETCH(bool, go_on);
    fixture_->write("BaseCollo2.txt", "look up\t0\r\nkeep calm\t3\r\n");
    MessageBoxes& boxes = window().message_boxes();
    boxes.push_answer(go_on ? MessageBoxes::Answer::kOk : MessageBoxes::Answer::kCancel);
    // The move is called directly with default settings, which passes over the menu's dialog and
    // leaves one box to answer.
    window().copy_or_move(brixtel::copy_head_words::CopyHeadWordsSettings());
    QVERIFY(fixture_->wait_idle());
    QCOMPARE(boxes.texts(), QStringList{"Move families into basecollo_user.txt?"
                                        "\rBaseCollo1.txt: 1 of 1 families written, 1 taken out of it"
                                        "\rBaseCollo2.txt: 1 of 2 families written, 1 taken out of it"
                                        "\rBaseCollo3.txt: 1 of 1 families written, 1 taken out of it"});
    QCOMPARE(fixture_->dir().exists("basecollo_user.txt"), go_on);
    const std::string list2 = fixture_->dir().read("BaseCollo2.txt");
    // "look up" with count 0 moves out and "keep calm" with count 3 stays. The list is then
    // rewritten with a blank in place of the tab and an empty line at the end; after Cancel it is
    // unchanged to the byte.
    QCOMPARE(list2, go_on ? std::string("keep calm 3\r\n\r\n") : std::string("look up\t0\r\nkeep calm\t3\r\n"));
    QVERIFY(find<QAction>("CopyNewBaseList1")->isEnabled());
  }

  void closing_during_a_run_asks_first_data() {
    QTest::addColumn<bool>("close");
    QTest::newRow("OK: the run stops and the window closes") << true;
    QTest::newRow("Cancel: the run goes on") << false;
  }
  void closing_during_a_run_asks_first() {
    QFETCH(bool, close);
    write_big_corpus();
    fixture_->set_files(fixture_->path("big.txt"));
    save_as("result");
    find<QPushButton>("Process_files")->click();
    MessageBoxes& boxes = window().message_boxes();
    boxes.push_answer(close ? MessageBoxes::Answer::kOk : MessageBoxes::Answer::kCancel);
    // close() returns false in both rows: the window refuses while the run is going on, and after
    // OK it closes by itself once the run has stopped.
    QVERIFY(!window().close());
    QCOMPARE(boxes.texts(), QStringList{"Work is in progress. Stop it and close the window?"});
    if (close) {
      // The closing comes later, from the event loop, so it is polled for.
      QTRY_VERIFY_WITH_TIMEOUT(!window().isVisible(), 20000);
      QVERIFY(!window().busy());
      QVERIFY(!fixture_->dir().exists("result_collo.txt"));
    } else {
      QVERIFY(fixture_->wait_idle());
      QVERIFY(window().isVisible());
      QVERIFY(fixture_->dir().read("result_collo.txt").find(" ...Finished\r\n") != std::string::npos);
    }
    QVERIFY(!fixture_->dir().exists("tree.dvp"));
    QVERIFY(!fixture_->dir().exists("temp$$$.dvp"));
    // The window's own closing after the stop must not ask a second time.
    QCOMPARE(boxes.texts().size(), 1);
  }

 private:
  brixtel::TCollocations& window() { return fixture_->window(); }
  template <class T>
  T* find(const char* name) {
    return fixture_->find<T>(name);
  }
  // A corpus whose run lasts long enough to be stopped.
  void write_big_corpus() {
    std::string corpus;
    // At 35 bytes a line this makes 7,000,000 bytes.
    for (int i = 0; i < 200000; ++i) corpus += "We make a decision and take part.\r\n";
    fixture_->write("big.txt", corpus);
  }
  // Saves the result as "result", runs corpus.txt and checks the number of
  // collocations the result file gives.
  void run_corpus_and_expect(const QString& collocations) {
    // With no result_collo.txt in the folder yet, Save asks nothing. A test that puts one there
    // must queue an answer for the overwrite question first.
    save_as("result");
    fixture_->set_files(fixture_->path("corpus.txt"));
    find<QPushButton>("Process_files")->click();
    QVERIFY(fixture_->wait_idle());
    const QString result = QString::fromStdString(fixture_->dir().read("result_collo.txt"));
    QVERIFY2(result.contains(" \tNumber of collocations: " + collocations + "\r\n"), qPrintable(result));
  }
  // A plain name gets the ending, so "result" becomes result_collo.txt; a name that already has it
  // is kept as it is.
  void save_as(const std::string& chosen) {
    window().file_dialogs().push_save_answer(fixture_->path(chosen));
    find<QAction>("Save1")->trigger();
  }

  std::unique_ptr<WindowFixture> fixture_;
};

QTEST_MAIN(TestWindowRun)
#include "window_run_test.moc"
