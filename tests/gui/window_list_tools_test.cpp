// The window's list commands say what they will do before they do it: duplicate
// removal names the files it writes and asks; a move or copy over lists that
// hold no counts offers to update them first; the move dialog says where its
// filter's counts come from; adding inflected forms shows what it would add
// and asks.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "WindowFixture.h"
#include "gui/TFormCopyHeadWords.h"

using brixtel::MessageBoxes;
using brixtel::test::WindowFixture;

// Runs the list commands on small base lists written into the fixture's folder, then checks the
// text of the question and what was left on disk. Answers are queued before the command is
// triggered, and wait_idle() comes before the checks so that any work the command started has
// ended. The move dialog is modal and blocks its caller, so a timer set beforehand operates it
// from inside. The count of box texts matters as much as their wording: a surplus question fails
// the test.
class TestWindowListTools : public QObject {
  Q_OBJECT

 private slots:
  void init() { fixture_ = std::make_unique<WindowFixture>(); }
  void cleanup() { fixture_.reset(); }

  void dedupe_says_what_it_writes_and_asks_data() {
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK writes the three files") << true;
    QTest::newRow("Cancel writes nothing") << false;
  }
  void dedupe_says_what_it_writes_and_asks() {
    QFETCH(bool, ok);
    // The headword stands in both lists, but the second also has a form under it, so removal has
    // to merge the families and not just drop the later one.
    write_lists("take part\t0\r\n", "take part\t0\r\n\ttook part\t0\r\n");
    window().message_boxes().push_answer(ok ? MessageBoxes::Answer::kOk : MessageBoxes::Answer::kCancel);
    find<QAction>("RemoveDupColloc")->trigger();
    QVERIFY(fixture_->wait_idle());
    const QStringList texts = window().message_boxes().texts();
    QCOMPARE(texts.size(), 1);
    for (const char* name : {"BaseCollo_new.txt", "BaseCollo_org.txt", "BaseCollo_dup.txt"}) {
      QVERIFY2(texts[0].contains(name), qPrintable(texts[0]));
      // The same loop serves both rows: after OK the three files must exist, after Cancel none of
      // them.
      QCOMPARE(fixture_->dir().exists(name), ok);
    }
    // cleanPath() drops the trailing slash of path("") and toNativeSeparators() matches the way
    // the box writes folders.
    QVERIFY2(texts[0].contains(QDir::toNativeSeparators(QDir::cleanPath(fixture_->path(""))) ),
             qPrintable(texts[0]));
    // One family is left, with "took part" from list 2 kept under the headword from list 1.
    if (ok) QCOMPARE(fixture_->dir().read("BaseCollo_new.txt"), std::string("0\ttake part 0\r\n\t\ttook part 0\r\n"));
  }

  // File > Add Inflected Forms…: the forms under "Forms" in Settings that
  // occur in the files to process, counted in the question; OK adds them.
  void add_inflected_forms_shows_then_asks_data() {
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK adds the forms") << true;
    QTest::newRow("Cancel adds nothing") << false;
  }
  void add_inflected_forms_shows_then_asks() {
    QFETCH(bool, ok);
    write_lists("make a decision\t0\r\n", "take notes\t0\r\n");
    fixture_->write("corpus.txt", "They made a decision and took notes; she makes a decision.\r\n");
    fixture_->set_files(fixture_->path("corpus.txt"));
    auto* forms = find<QComboBox>("Inflected_Forms");
    forms->setCurrentIndex(1);
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so the test emits it to have the choice handled.
    emit forms->activated(1);
    window().message_boxes().push_answer(ok ? MessageBoxes::Answer::kOk : MessageBoxes::Answer::kCancel);
    find<QAction>("AddInflectedForms1")->trigger();
    QVERIFY(fixture_->wait_idle());
    const QStringList texts = window().message_boxes().texts();
    QCOMPARE(texts.size(), 1);
    // The corpus has "made a decision" and "makes a decision", two forms of one headword. For list
    // 2 it has just "took notes", hence one form there.
    QVERIFY2(texts[0].contains("BaseCollo1.txt: 2 forms in 1 families"), qPrintable(texts[0]));
    QVERIFY2(texts[0].contains("BaseCollo2.txt: 1 forms in 1 families"), qPrintable(texts[0]));
    QVERIFY(find<QPlainTextEdit>("Progress")->toPlainText().contains("made a decision  (make a decision)"));
    // The forms are added under their headword with a count of 0, even though the corpus contains
    // them. Cancel must leave the list exactly as written.
    QCOMPARE(QString::fromStdString(fixture_->dir().read("BaseCollo1.txt")),
             ok ? "make a decision\t0\r\n\t\tmakes a decision 0\r\n\t\tmade a decision 0\r\n"
                : "make a decision\t0\r\n");
  }

  // Leaves the Forms setting as the window starts with it. The single box must point to that
  // setting, and the list must stay unchanged.
  void add_inflected_forms_needs_a_source() {
    write_lists("make a decision\t0\r\n", "");
    window().message_boxes().push_answer(MessageBoxes::Answer::kOk);
    find<QAction>("AddInflectedForms1")->trigger();
    QVERIFY(fixture_->wait_idle());
    const QStringList texts = window().message_boxes().texts();
    QCOMPARE(texts.size(), 1);
    QVERIFY2(texts[0].contains("\"Forms\""), qPrintable(texts[0]));
    QCOMPARE(fixture_->dir().read("BaseCollo1.txt"), std::string("make a decision\t0\r\n"));
  }

  void move_dialog_says_where_the_counts_come_from() {
    brixtel::TFormCopyHeadWords dialog;
    // The dialog is built without a window here, so its label is looked up in the dialog itself,
    // not through the fixture.
    const auto* hint = dialog.findChild<QLabel*>("FilterHint");
    QVERIFY(hint != nullptr);
    QVERIFY2(hint->text().contains("counts stored in the lists"), qPrintable(hint->text()));
  }

  void move_over_lists_without_counts_offers_an_update_first_data() {
    QTest::addColumn<QString>("list1");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<bool>("update_ticked");
    QTest::addColumn<bool>("copied");
    QTest::newRow("no counts, OK: update first")
        << "take part\t0\r\n\ttook part\r\n" << int(MessageBoxes::Answer::kOk) << true << true << false;
    QTest::newRow("no counts, Cancel: copy as asked")
        << "take part\t0\r\n\ttook part\r\n" << int(MessageBoxes::Answer::kCancel) << true << false << true;
    // An answer of -1 means that none is queued, because no question is expected.
    QTest::newRow("counts: not asked") << "take part\t3\r\n\ttook part\t1\r\n" << -1 << false << false << true;
    // The headword's own count is 0 but its family total is 2; the total alone is enough for the
    // list to hold counts.
    QTest::newRow("a family total only: not asked") << "2\ttake part 0\r\n" << -1 << false << false << true;
  }
  void move_over_lists_without_counts_offers_an_update_first() {
    QFETCH(QString, list1);
    QFETCH(int, answer);
    QFETCH(bool, asked);
    QFETCH(bool, update_ticked);
    QFETCH(bool, copied);
    // List 2 is the same in each row and has no counts, so the outcome depends on list 1.
    write_lists(list1.toStdString(), "look up\r\n");
    if (answer >= 0) window().message_boxes().push_answer(static_cast<MessageBoxes::Answer>(answer));
    // Copy every family whatever its count: no move question follows.
    QTimer::singleShot(0, [] {
      // Runs in the dialog's own event loop, as trigger() below does not return until the dialog
      // closes. The timer must therefore be set before the trigger.
      auto* dialog = dynamic_cast<brixtel::TFormCopyHeadWords*>(QApplication::activeModalWidget());
      QVERIFY(dialog != nullptr);
      dialog->findChild<QCheckBox*>("Copy_Words")->setChecked(true);
      dialog->findChild<QRadioButton*>("greater_than")->setChecked(true);
      dialog->findChild<QPushButton*>("CopyOK")->click();
    });
    find<QAction>("CopyNewBaseList1")->trigger();
    QVERIFY(fixture_->wait_idle());
    const QStringList texts = window().message_boxes().texts();
    QCOMPARE(texts.size(), asked ? 1 : 0);
    if (asked) QVERIFY2(texts[0].contains("hold no counts"), qPrintable(texts[0]));
    // OK ticks the update option and copies nothing yet; Cancel leaves it unticked and goes on
    // with the copy.
    QCOMPARE(find<QCheckBox>("Udate_Basewords")->isChecked(), update_ticked);
    QCOMPARE(fixture_->dir().exists("basecollo_user.txt"), copied);
  }

 private:
  brixtel::TCollocations& window() { return fixture_->window(); }
  template <class T>
  T* find(const char* name) {
    return fixture_->find<T>(name);
  }
  // Sets the number of lists to 2 as well. The window starts by expecting three, and
  // BaseCollo3.txt is not written here.
  void write_lists(const std::string& list1, const std::string& list2) {
    fixture_->write("BaseCollo1.txt", list1);
    fixture_->write("BaseCollo2.txt", list2);
    find<QLineEdit>("BaseWrdNum")->setText("2");
  }

  std::unique_ptr<WindowFixture> fixture_;
};

QTEST_MAIN(TestWindowListTools)
#include "window_list_tools_test.moc"
