// The rules the window keeps by itself: the sort boxes as a choice of at most
// one, "Zero Basecollos" following "Update Basecollos", the number of lists,
// and the resize rule with its snap back to 800 x 600.
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

#include "WindowFixture.h"

using brixtel::MessageBoxes;
using brixtel::test::WindowFixture;

// Drives one fresh window for each data row through its widgets, then reads back widget states or
// the number the engine holds; no profiling run is started. A slot ending in _data fills the table
// for the slot of the same name, and QFETCH and QTEST look columns up by name and type, so both
// must change together.
class TestWindowRules : public QObject {
  Q_OBJECT

 private slots:
  void init() { fixture_ = std::make_unique<WindowFixture>(); }
  void cleanup() { fixture_.reset(); }

  // clicks: the boxes clicked in turn; then each box's state as "T" (ticked)
  // or "-" (not), followed by "e" (enabled) or "d" (disabled).
  void sort_boxes_data() {
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("alpha");
    QTest::addColumn<QString>("freq");
    QTest::addColumn<QString>("range");
    // The window starts with alpha ticked, so one click unticks it and leaves all three boxes
    // free.
    QTest::newRow("unticking alpha enables the others") << QStringList{"sortbyalpha"} << "-e" << "-e" << "-e";
    // A click on a disabled box does nothing, so "Te" for freq shows that it starts enabled
    // although alpha is ticked; once alpha is ticked again by a click, the other two are disabled.
    QTest::newRow("first click on freq unticks and disables alpha")
        << QStringList{"sortbyfreq"} << "-d" << "Te" << "-d";
    QTest::newRow("range likewise") << QStringList{"sortbyrange"} << "-d" << "-d" << "Te";
    QTest::newRow("unticking freq leaves none") << QStringList{"sortbyfreq", "sortbyfreq"} << "-e" << "-e" << "-e";
    QTest::newRow("alpha ticked again disables both")
        << QStringList{"sortbyalpha", "sortbyalpha"} << "Te" << "-d" << "-d";
    QTest::newRow("freq after alpha untick") << QStringList{"sortbyalpha", "sortbyfreq"} << "-d" << "Te" << "-d";
  }
  void sort_boxes() {
    QFETCH(QStringList, clicks);
    for (const QString& name : clicks) fixture_->find<QCheckBox>(qPrintable(name))->click();
    QTEST(state("sortbyalpha"), "alpha");
    QTEST(state("sortbyfreq"), "freq");
    QTEST(state("sortbyrange"), "range");
  }

  void zero_follows_update() {
    // Lookup goes by object name, so the spelling here has to match the widget's exactly.
    auto* update = fixture_->find<QCheckBox>("Udate_Basewords");
    auto* zero = fixture_->find<QCheckBox>("Zero_base");
    update->click();
    QCOMPARE(state("Zero_base"), QString("-e"));
    zero->click();
    QCOMPARE(state("Zero_base"), QString("Te"));
    // Unticking the first box must also clear the second, not just disable it: the state goes from
    // "Te" to "-d".
    update->click();
    QCOMPARE(state("Zero_base"), QString("-d"));
  }

  // typed: keys typed into the emptied field; shown: the text it then holds
  // (the field takes digits only).
  void number_of_lists_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("lists");
    QTest::addColumn<int>("error_boxes");
    QTest::newRow("digits set 1 then 12") << "12" << "12" << 12 << 0;
    QTest::newRow("letters refused, the number stays") << "abc" << "" << 3 << 0;
    QTest::newRow("minus sign refused, its digit taken") << "-5" << "5" << 5 << 0;
    QTest::newRow("zero sets no list") << "0" << "0" << 0 << 0;
    QTest::newRow("99 is the most") << "99" << "99" << 99 << 0;
    QTest::newRow("letter after a digit refused") << "4x" << "4" << 4 << 0;
    QTest::newRow("letters among digits refused") << "1a2b" << "12" << 12 << 0;
    // The number is taken after each key: "1" sets 1, "10" sets 10, and "100" is refused with one
    // box, so 10 stays while the field shows 100.
    QTest::newRow("100 refused") << "100" << "100" << 10 << 1;
    // Ten nines: "9" and "99" are accepted, and the eight longer texts each bring up a box, which
    // leaves 99.
    QTest::newRow("beyond 32 bits refused") << "9999999999" << "9999999999" << 99 << 8;
  }
  void number_of_lists() {
    QFETCH(QString, typed);
    QFETCH(int, error_boxes);
    auto* field = fixture_->find<QLineEdit>("BaseWrdNum");
    field->clear();
    // Emptying the field leaves the number at its starting 3, which the row with letters relies
    // on.
    QCOMPARE(fixture_->window().engine().context().G_BASEWRDMAX, 3);
    MessageBoxes& boxes = fixture_->window().message_boxes();
    // The boxes come up while the keys are being typed, so their answers are queued beforehand.
    for (int i = 0; i < error_boxes; ++i) boxes.push_answer(MessageBoxes::Answer::kOk);
    QTest::keyClicks(field, typed);
    QTEST(fixture_->window().engine().context().G_BASEWRDMAX, "lists");
    QCOMPARE(boxes.texts().size(), error_boxes);
    QTEST(field->text(), "shown");
  }

  void refused_number_names_the_text() {
    auto* field = fixture_->find<QLineEdit>("BaseWrdNum");
    fixture_->window().message_boxes().push_answer(MessageBoxes::Answer::kOk);
    // setText bypasses the check on typed characters, so a text with a letter reaches the window's
    // own handling, which typing could not bring about.
    field->setText("7x");
    QCOMPARE(fixture_->window().engine().context().G_BASEWRDMAX, 3);
    QVERIFY(fixture_->window().message_boxes().texts().value(0).contains("7x"));
  }

  void resize_rule_data() {
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<QSize>("kept");
    QTest::addColumn<QList<int>>("widths");  // GroupBox1, ListFiles, GroupBox2, Progress, ProgressBar1, memoSaveFiles
    QTest::addColumn<int>("button_left");
    const QList<int> fixed = {290, 265, 470, 445, 445, 270};
    // The 970 is 1000 - 30: GroupBox1 gets 40 % (388) and GroupBox2 60 % (582), and the widgets
    // inside are 20 narrower (368 and 562).
    QTest::newRow("1000 x 700 shares 970") << QSize(1000, 700) << QSize(1000, 700)
                                           << QList<int>{388, 368, 582, 562, 562, 470} << 886;
    // One pixel above the limit both ways is kept. Of 801 - 30 = 771, 40 % is 308.4, rounded to
    // 308, and 60 % is 462.6, rounded to 463.
    QTest::newRow("801 x 601 rounds each share") << QSize(801, 601) << QSize(801, 601)
                                                 << QList<int>{308, 288, 463, 443, 443, 271} << 687;
    // One side is enough to snap both back: here the height is below 600, and in the next row the
    // width is 800 and not above it. The widths are then the fixed ones, not shares.
    QTest::newRow("1000 x 500 snaps back") << QSize(1000, 500) << QSize(800, 600) << fixed << 680;
    QTest::newRow("800 x 700 snaps back") << QSize(800, 700) << QSize(800, 600) << fixed << 680;
  }
  void resize_rule() {
    QFETCH(QSize, asked);
    QFETCH(QSize, kept);
    QFETCH(QList<int>, widths);
    brixtel::TCollocations& window = fixture_->window();
    window.resize(asked);
    // The size settles through events, so the comparison is retried while the event loop runs.
    QTRY_COMPARE(window.size(), kept);
    const char* names[] = {"GroupBox1", "ListFiles", "GroupBox2", "Progress", "ProgressBar1", "memoSaveFiles"};
    for (int i = 0; i < widths.size(); ++i) {
      QTRY_COMPARE(fixture_->find<QWidget>(names[i])->width(), widths[i]);
    }
    QTEST(fixture_->find<QPushButton>("Process_files")->x(), "button_left");
  }

  void larger_window_back_to_the_smallest() {
    brixtel::TCollocations& window = fixture_->window();
    window.resize(1200, 900);
    // 40 % of 1200 - 30 is 468. Waiting for it makes sure the larger layout was in force before
    // the window shrinks.
    QTRY_COMPARE(fixture_->find<QWidget>("GroupBox1")->width(), 468);
    window.resize(640, 480);
    QTRY_COMPARE(window.size(), QSize(800, 600));
    QTRY_COMPARE(fixture_->find<QWidget>("GroupBox1")->width(), 290);
  }

 private:
  // Gives the two-letter form used in the tables, such as "Te" for ticked and enabled.
  QString state(const char* name) {
    const auto* box = fixture_->find<QCheckBox>(name);
    return QString(box->isChecked() ? "T" : "-") + (box->isEnabled() ? "e" : "d");
  }

  std::unique_ptr<WindowFixture> fixture_;
};

QTEST_MAIN(TestWindowRules)
#include "window_rules_test.moc"
