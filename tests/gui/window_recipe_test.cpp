// Run settings files from the window: Save Run Settings… and Open Run
// Settings… carry a run's inputs, lists folder, result name and settings
// into a fresh window, and the file kept beside a window run's result makes
// the same result with `brixtel profile --settings`.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <sstream>

#include "ResultText.h"
#include "WindowFixture.h"
#include "gui/ReferenceChoice.h"
#include "cli/Dispatch.h"

using brixtel::MessageBoxes;
using brixtel::test::WindowFixture;

// Each test builds a run in one window and then checks that its settings file brings the same run
// back, either in a reopened window or through the command-line dispatcher. arrange_a_run() does
// the common setup by clicking the real controls. Answers for file dialogs and message boxes are
// queued before the action that opens them. Widgets are looked up by object name in the fixture's
// current window.
class TestWindowRecipe : public QObject {
  Q_OBJECT

 private slots:
  // The lists lie in a subfolder, so a run finds them only once the lists folder has been chosen,
  // and the settings file has a folder to carry.
  void init() {
    fixture_ = std::make_unique<WindowFixture>();
    fixture_->write("lists/BaseCollo1.txt", "make a decision\t0\r\n\tmade a decision\t0\r\n");
    fixture_->write("lists/BaseCollo2.txt", "look up\t0\r\n");
    fixture_->write("lists/BaseCollo3.txt", "take part\t0\r\n");
    fixture_->write("corpus/seminar.txt", "We make a decision and take part.\r\n");
    fixture_->write("corpus/fieldwork.txt", "They made a decision to look <up> up.\r\n");
  }
  // Destroying the fixture after each test keeps queued answers and settings from reaching the
  // next one.
  void cleanup() { fixture_.reset(); }

  void saved_settings_open_into_a_fresh_window() {
    arrange_a_run();
    fixture_->write("reference/ref.txt", "We look up.\r\n");
    brixtel::FileDialogs& dialogs = fixture_->window().file_dialogs();
    dialogs.push_open_answer({fixture_->path("reference/ref.txt")});
    find<QPushButton>("Reference_Corpus")->click();
    const QString kept = fixture_->path("study.run-settings");
    dialogs.push_save_answer(kept);
    trigger("SaveRunSettings1");

    // The dialogs are fetched anew after this, because the reference taken above belongs to the
    // window before.
    fixture_->reopen();
    fixture_->window().file_dialogs().push_open_answer({kept});
    trigger("OpenRunSettings1");
    QCOMPARE(fixture_->files(), QStringList({fixture_->path("corpus/seminar.txt"),
                                             fixture_->path("corpus/fieldwork.txt")}));
    QCOMPARE(find<QPlainTextEdit>("memoSaveFiles")->toPlainText(), fixture_->path("out/study_collo.txt"));
    // The folder was chosen as "lists" but is kept with a closing slash.
    QCOMPARE(QString::fromStdString(fixture_->window().engine().context().G_ROOT), fixture_->path("lists/"));
    // The number of lists stays 3 although list 2 is unticked: the two settings are carried
    // separately.
    QCOMPARE(find<QLineEdit>("BaseWrdNum")->text(), QString("3"));
    QVERIFY(!find<QCheckBox>("Basewrd2_on")->isChecked());
    QVERIFY(find<QCheckBox>("sortbyfreq")->isChecked());
    QVERIFY(!find<QCheckBox>("sortbyalpha")->isChecked());
    QVERIFY(!find<QCheckBox>("sortbyalpha")->isEnabled());  // as a click on Sort by Freq leaves it
    QVERIFY(find<QCheckBox>("Ignore_Angle")->isChecked());
    QVERIFY(find<QCheckBox>("Unicode_Text")->isChecked());
    QVERIFY(find<QCheckBox>("Within_Sentences")->isChecked());
    QVERIFY(find<QCheckBox>("Across_Lines")->isChecked());
    QCOMPARE(find<QComboBox>("Text_Encoding")->currentText(), QString("UTF-8"));
    QVERIFY(!find<QCheckBox>("Zero_base")->isEnabled());
    // The label shows the bare file name, while ReferenceChoice holds the full path.
    QCOMPARE(find<QLabel>("ReferenceLine")->text(), QString("ref.txt"));
    QCOMPARE(find<brixtel::ReferenceChoice>("ReferenceChoice")->files(),
             std::vector<std::string>{fixture_->dir().file("reference/ref.txt")});
  }

  // The first line of the file is valid and the second is not, which shows whether a file is taken
  // as a whole.
  void a_file_that_cannot_be_read_changes_nothing() {
    fixture_->write("bad.run-settings", "input = a.txt\nsort = sideways\n");
    fixture_->window().message_boxes().push_answer(MessageBoxes::Answer::kOk);
    fixture_->window().file_dialogs().push_open_answer({fixture_->path("bad.run-settings")});
    trigger("OpenRunSettings1");
    QCOMPARE(fixture_->window().message_boxes().texts(),
             QStringList({"The run settings could not be read: " + fixture_->path("bad.run-settings") +
                          ", line 2: sort takes alpha, freq, range or none"}));
    // The input named on the valid first line must not have reached the file list.
    QVERIFY(fixture_->files().isEmpty());
  }

  // The file kept beside the window's result, given to the command line,
  // makes the same result file.
  void settings_beside_the_result_make_the_same_run_from_the_command_line() {
    arrange_a_run();
    find<QPushButton>("Process_files")->click();
    QVERIFY(fixture_->wait_idle());
    // Timings differ from run to run, so they are masked before the two results are compared.
    const std::string window_result = brixtel::test::mask_timing(fixture_->dir().read("out/study_collo.txt"));
    // The offsets show that the files were run in the order of the list; sorted by name,
    // fieldwork.txt would come first.
    QVERIFY(window_result.find(" Input File Name: " + fixture_->dir().file("corpus/seminar.txt")) <
            window_result.find(" Input File Name: " + fixture_->dir().file("corpus/fieldwork.txt")));
    const std::string recipe = fixture_->dir().read("out/study_collo.run-settings");
    QVERIFY2(recipe.find("\nsort = freq\n") != std::string::npos, recipe.c_str());
    // With the window's result gone, the file read below can only be the one the command line
    // wrote.
    QVERIFY(QFile::remove(fixture_->path("out/study_collo.txt")));

    std::ostringstream out;
    std::ostringstream err;
    brixtel::cli::CliIo io{out, err};
    // dispatch() runs inside the test process and returns the exit status; its error text goes to
    // err, which is shown if the status is not 0.
    const int status = brixtel::cli::dispatch({"profile", "--settings", fixture_->dir().file("out/study_collo.run-settings")}, io);
    QVERIFY2(status == 0, err.str().c_str());
    const std::string cli_result = brixtel::test::mask_timing(fixture_->dir().read("out/study_collo.txt"));
    QVERIFY2(cli_result == window_result, brixtel::test::first_difference(window_result, cli_result).c_str());

    // A settings file that is not there is a usage error.
    QCOMPARE(brixtel::cli::dispatch({"profile", "--settings", fixture_->dir().file("none.run-settings")}, io), 2);
  }

 private:
  // Inputs in an order of the user's own, lists in a folder of their own, a
  // result named by Save and settings away from their defaults.
  void arrange_a_run() {
    fixture_->window().file_dialogs().push_folder_answer(fixture_->path("lists"));
    trigger("ListsFolder1");
    fixture_->set_files(fixture_->path("corpus/seminar.txt") + "\n" + fixture_->path("corpus/fieldwork.txt"));
    // Writing a file creates the out folder, which has to exist when the run writes its result
    // there.
    fixture_->write("out/.keep", "");
    fixture_->window().file_dialogs().push_save_answer(fixture_->path("out/study"));
    trigger("Save1");
    find<QCheckBox>("Basewrd2_on")->click();
    // click() is used rather than setChecked() so that the clicked handlers run too; here that
    // disables sortbyalpha.
    find<QCheckBox>("sortbyfreq")->click();
    find<QCheckBox>("Ignore_Angle")->click();
    find<QCheckBox>("Unicode_Text")->click();
    find<QCheckBox>("Within_Sentences")->click();
    find<QCheckBox>("Across_Lines")->click();
    // Text_Encoding is disabled until Unicode_Text is ticked, so the box is clicked before the
    // encoding is picked.
    find<QComboBox>("Text_Encoding")->setCurrentIndex(find<QComboBox>("Text_Encoding")->findText("UTF-8"));
  }

  template <class T>
  T* find(const char* name) {
    // The lookup is made at each call, so it also serves after reopen(); a pointer kept from
    // before would belong to the old window.
    return fixture_->find<T>(name);
  }
  void trigger(const char* command) { find<QAction>(command)->trigger(); }

  std::unique_ptr<WindowFixture> fixture_;
};

// The test class is declared in a .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestWindowRecipe)
#include "window_recipe_test.moc"
