// The folder of the base lists: chosen with File > "Lists Folder…", used by
// the next run, shown in the title, remembered by the next window; the line
// saying which lists it holds; the error box of a missing list; the scratch
// files in the user's cache folder when the lists folder cannot be written.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>

#include "WindowFixture.h"
#include "io/FolderLock.h"

using brixtel::MessageBoxes;
using brixtel::test::WindowFixture;

// Checks how the choice of lists folder travels from the dialog to the title, the status line, the
// engine's G_ROOT and the next window. Tests write numbered lists, pick the folder through a
// queued answer and, where a run matters, call run(), which names the result, sets the corpus and
// waits for the end. Lists and results can lie in different folders: run() puts its result in the
// fixture's start folder whatever lists folder is chosen. Boxes and the log are checked separately
// because some refusals show in the log alone.
class TestWindowListsFolder : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    fixture_ = std::make_unique<WindowFixture>();
    // The text contains the entries of all three sample lists in write_lists(). run() relies on
    // this file being there.
    fixture_->write("corpus.txt", "We make a decision and take part.\r\nThey made a decision to look up.\r\n");
  }
  void cleanup() { fixture_.reset(); }

  void chosen_folder_reaches_the_run_and_is_remembered() {
    write_lists("lists/", {1, 2, 3});
    // The title and the dialog give folders without a trailing slash, so it is removed from the
    // expected path too.
    const QString start = QDir::cleanPath(fixture_->path(""));
    const QString lists = fixture_->path("lists");
    QCOMPARE(window().windowTitle(), start + " — BrixtelApp");
    QCOMPARE(line(), QString("BaseCollo1–3 missing"));

    choose_folder(lists);
    QCOMPARE(window().file_dialogs().last_start_folder(), start);
    QCOMPARE(window().windowTitle(), lists + " — BrixtelApp");
    QCOMPARE(line(), QString("BaseCollo1–3 found"));
    run();
    QVERIFY(window().message_boxes().texts().isEmpty());
    const QString log = find<QPlainTextEdit>("Progress")->toPlainText();
    // The log spells the name Basecollo3.txt although the file was written as BaseCollo3.txt, so
    // the comparison has to use the log's spelling.
    QVERIFY2(log.contains(" Reading: " + lists + "/Basecollo3.txt"), qPrintable(log));
    // The result lies in the start folder, not in lists/, since run() saves it under
    // path("result").
    QVERIFY(fixture_->dir().read("result_collo.txt").find("make a decision") != std::string::npos);

    // Cancel keeps the folder; the next window starts with it.
    choose_folder("");
    QCOMPARE(window().windowTitle(), lists + " — BrixtelApp");
    fixture_->reopen();
    QCOMPARE(window().windowTitle(), lists + " — BrixtelApp");
    // G_ROOT keeps the trailing slash that the title leaves out.
    QCOMPARE(window().engine().context().G_ROOT, fixture_->dir().file("lists/"));
    QCOMPARE(line(), QString("BaseCollo1–3 found"));

    // A remembered folder that is gone: the start folder again.
    QVERIFY(QDir(lists).removeRecursively());
    // The folder has to be gone before the window is made again, because the remembered folder is
    // put to use at start.
    fixture_->reopen();
    QCOMPARE(window().windowTitle(), start + " — BrixtelApp");
  }

  void line_says_which_lists_the_folder_holds_data() {
    QTest::addColumn<QList<int>>("lists");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QList<int>>("unticked");
    QTest::addColumn<QString>("line");
    // Lists are grouped by state, and neighbouring numbers are joined: 1 and 3 stay apart here,
    // while 3, 4 and 5 below become 3–5.
    QTest::newRow("lists 1 and 3 only") << QList<int>{1, 3} << "3" << QList<int>{} << "BaseCollo1, 3 found; BaseCollo2 missing";
    QTest::newRow("one list more than the folder holds")
        << QList<int>{1, 2, 3} << "4" << QList<int>{} << "BaseCollo1–3 found; BaseCollo4 missing";
    QTest::newRow("a missing list switched off")
        << QList<int>{1, 3, 4, 5} << "5" << QList<int>{2} << "BaseCollo1, 3–5 found; BaseCollo2 off";
    // List 4 has no switch of its own, yet it is reported as off once the three switches are
    // unticked.
    QTest::newRow("all three switched off: no list is read")
        << QList<int>{1, 2} << "4" << QList<int>{1, 2, 3} << "BaseCollo1–4 off";
    QTest::newRow("number 0") << QList<int>{1} << "0" << QList<int>{} << "No base lists";
  }
  void line_says_which_lists_the_folder_holds() {
    QFETCH(QList<int>, lists);
    QFETCH(QString, number);
    QFETCH(QList<int>, unticked);
    QFETCH(QString, line);
    write_lists("", lists);
    choose_folder(fixture_->path(""));  // the line is read again when the folder is chosen
    // Set after the folder was chosen, so the line must also follow edits to the number and the
    // switches.
    find<QLineEdit>("BaseWrdNum")->setText(number);
    // The switches start ticked, so one click turns a list off.
    for (const int N : unticked) find<QCheckBox>(qPrintable(QString("Basewrd%1_on").arg(N)))->click();
    // The fetched column named line hides the method, hence this->.
    QCOMPARE(this->line(), line);
  }

  void line_follows_lists_made_by_a_list_command() {
    write_lists("", {1});
    choose_folder(fixture_->path(""));
    QCOMPARE(line(), QString("BaseCollo1 found; BaseCollo2–3 missing"));
    // Both files are written behind the window's back; the line has to catch up once the command
    // has ended.
    fixture_->write("BaseCollo2.txt", "look up\t0\r\n");
    // The lower-case name checks that a list is found whatever the case of its file name.
    fixture_->write("basecollo3.txt", "take part\t0\r\n");
    window().message_boxes().push_answer(MessageBoxes::Answer::kOk);  // write the three files
    find<QAction>("RemoveDupColloc")->trigger();
    QVERIFY(fixture_->wait_idle());
    QCOMPARE(line(), QString("BaseCollo1–3 found"));
  }

  void missing_list_box_says_what_leaves_it_out_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("box");
    QTest::newRow("a list with a switch")
        << "3" << "BaseCollo2.txt not found in %1. Choose the folder of your lists with File > Lists Folder…, or, "
                  "to leave it out, untick \"Basecollo2 On\".";
    // Lists 2, 4 and 5 are missing. List 2 can be unticked, but 4 and 5 have no switch, so the
    // number has to come down to 3, the last list before them.
    QTest::newRow("a switch and the number")
        << "5" << "BaseCollo2.txt, BaseCollo4.txt, BaseCollo5.txt not found in %1. Choose the folder of your lists "
                  "with File > Lists Folder…, or, to leave them out, untick \"Basecollo2 On\" and set \"Number of "
                  "Basecollo Files\" to 3.";
  }
  void missing_list_box_says_what_leaves_it_out() {
    QFETCH(QString, number);
    QFETCH(QString, box);
    write_lists("", {1, 3});
    find<QLineEdit>("BaseWrdNum")->setText(number);
    window().message_boxes().push_answer(MessageBoxes::Answer::kOk);
    run();
    const QString folder = QDir::cleanPath(fixture_->path(""));
    // arg() puts the folder in place of %1, which the data rows cannot know because the fixture
    // makes it for each row.
    QCOMPARE(window().message_boxes().texts(), QStringList{box.arg(folder)});
    // The log says what it said before.
    const QString log = find<QPlainTextEdit>("Progress")->toPlainText();
    QVERIFY2(log.contains("ERROR " + fixture_->path("BaseCollo2.txt") + " not found, cannot run"), qPrintable(log));
  }

  void unwritable_lists_folder_puts_the_scratch_files_in_the_cache() {
    // /proc takes no new files, whoever asks (the permission bits of a
    // folder do not stop the superuser).
    const brixtel::test::TempDir cache_home;
    // Must be set before the folder is chosen and the run starts, so that the scratch files go to
    // this temporary folder and not to the user's real cache.
    qputenv("XDG_CACHE_HOME", QByteArray::fromStdString(cache_home.path()));
    choose_folder("/proc");
    // /proc holds no lists; with the switches on, the run would stop at the missing lists before
    // it reached the lock.
    for (const char* on : {"Basewrd1_on", "Basewrd2_on", "Basewrd3_on"}) find<QCheckBox>(on)->click();
    QCOMPARE(line(), QString("BaseCollo1–3 off"));
    const std::string cache = cache_home.file("BrixtelAppTest/BrixtelAppTest/");

    {
      // The run lock is taken in the cache folder.
      QVERIFY(QDir().mkpath(QString::fromStdString(cache)));
      // Holds the lock until the end of this block, so the first run() is refused and the second,
      // after the block, can take it.
      brixtel::FolderLock other_run;
      QVERIFY(other_run.try_lock(cache));
      run();
      const QString log = find<QPlainTextEdit>("Progress")->toPlainText();
      QVERIFY2(log.contains("Another run is using the folder " + QString::fromStdString(cache) + ", cannot run"),
               qPrintable(log));
    }
    run();
    qunsetenv("XDG_CACHE_HOME");
    QCOMPARE(window().engine().context().work_dir, cache);
    // Still empty after both runs: the refusal for the lock goes to the log without a box. The
    // refused run wrote no result either, so the second Save had nothing to ask about overwriting.
    QVERIFY(window().message_boxes().texts().isEmpty());
    QVERIFY(fixture_->dir().exists("result_collo.txt"));
    // The scratch file must be gone from the cache once the run is over.
    QVERIFY(!QFile::exists(QString::fromStdString(cache) + "tree.dvp"));
  }

  void entries_that_can_never_be_found_are_one_click_away() {
    // "d\xE9j\xE0" read as bytes: one word, "dj"; shown from Latin-1.
    fixture_->write("BaseCollo1.txt", "make a decision\t0\r\nknow\r\nd\xE9j\xE0\r\n");
    fixture_->write("BaseCollo2.txt", "well-known fact\r\n\twell known fact\r\n");
    fixture_->write("BaseCollo3.txt", "take part\r\n");
    choose_folder(fixture_->path(""));
    auto* entries = find<QPushButton>("UnfindableEntries");
    QVERIFY(entries->isVisible());
    QCOMPARE(entries->text(), QString("3 entries can never be found…"));
    entries->click();
    auto* table = window().findChild<QTableWidget*>("UnfindableEntriesTable");
    QVERIFY(table != nullptr);
    QTRY_VERIFY(table->isVisible());
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->item(0, 0)->text(), QString("BaseCollo1"));
    QCOMPARE(table->item(0, 1)->text(), QString("2"));
    QCOMPARE(table->item(0, 2)->text(), QString("know"));
    QCOMPARE(table->item(1, 2)->text(), QString::fromUtf8("d\u00e9j"));
    QCOMPARE(table->item(2, 0)->text(), QString("BaseCollo2"));
    QCOMPARE(table->item(2, 2)->text(), QString("well known fact"));
    // The reason names the other entry of the same list that gets in the way of this one.
    QVERIFY(table->item(2, 3)->text().contains("well-known fact"));
    // The open list follows the settings: without list 2, list 1's are left.
    find<QCheckBox>("Basewrd2_on")->click();
    QCOMPARE(table->rowCount(), 2);
    QCOMPARE(entries->text(), QString("2 entries can never be found…"));
    // With list 1 off as well, just list 3 is left. It has no such entries, so the button
    // disappears instead of showing a count of 0.
    find<QCheckBox>("Basewrd1_on")->click();
    QVERIFY(!entries->isVisible());
    QCOMPARE(line(), QString("BaseCollo3 found; BaseCollo1–2 off"));
  }

 private:
  brixtel::TCollocations& window() { return fixture_->window(); }
  template <class T>
  T* find(const char* name) {
    return fixture_->find<T>(name);
  }
  QString line() { return find<QLabel>("ListsLine")->text(); }

  // The folder is put straight in front of the file name, so it must be empty or end in a slash.
  // Numbers above 3 reuse the entries: list 4 gets (4 - 1) % 3 = 0, "make a decision" again.
  void write_lists(const std::string& folder, const QList<int>& numbers) {
    const char* const entries[] = {"make a decision\t0\r\n", "look up\t0\r\n", "take part\t0\r\n"};
    for (const int N : numbers) {
      fixture_->write(folder + "BaseCollo" + std::to_string(N) + ".txt", entries[(N - 1) % 3]);
    }
  }
  // An empty folder stands for Cancel.
  void choose_folder(const QString& folder) {
    window().file_dialogs().push_folder_answer(folder);
    find<QAction>("ListsFolder1")->trigger();
  }
  // A run of the corpus into "result" in the start folder.
  void run() {
    // Given without an extension, the name is settled as result_collo.txt, which is the file the
    // tests look for.
    window().file_dialogs().push_save_answer(fixture_->path("result"));
    find<QAction>("Save1")->trigger();
    fixture_->set_files(fixture_->path("corpus.txt"));
    find<QPushButton>("Process_files")->click();
    // The click returns while the run may still be working; log, boxes and result can be read once
    // the window is idle.
    QVERIFY(fixture_->wait_idle());
  }

  std::unique_ptr<WindowFixture> fixture_;
};

QTEST_MAIN(TestWindowListsFolder)
#include "window_lists_folder_test.moc"
