// The main window as it opens: controls by name with their captions,
// defaults, order and placement, the menu and the status bar.
#include <QAbstractItemView>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>

#include "WindowFixture.h"
#include "gui/FileListPane.h"

using brixtel::test::WindowFixture;

// Checks the main window in the state it opens in, against literal captions, states and pixel
// positions. The fixture builds a window before a test function runs and drops it afterwards, so
// the tests share nothing but the `fixture_` member and can run in any order. Controls are looked
// up by object name, so renaming one breaks its test even if the window looks the same. Nothing
// here clicks a control or starts a run.
class TestWindowControls : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test calls this before each test function and also before each data row, so the 15 rows of
  // check_boxes get 15 separate windows.
  void init() { fixture_ = std::make_unique<WindowFixture>(); }
  // Also runs after a failed test. Without the reset, the assignment in init() would build the
  // next fixture while the old one still existed.
  void cleanup() { fixture_.reset(); }

  // The `_data` suffix ties this table to check_boxes(). Each row streams its values in the order
  // of the columns, and the QFETCH names and types there must match those declared here.
  void check_boxes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QPoint>("place");
    // The places form a grid: columns at x 15, 135, 255 and 390, rows at y 32, 56, 80 and 104,
    // that is 24 apart. Of the 16 cells only (255, 104) holds no box of this table.
    QTest::newRow("list 1 on") << "Basewrd1_on" << "Basecollo1 On" << true << true << QPoint(15, 32);
    QTest::newRow("list 2 on") << "Basewrd2_on" << "Basecollo2 On" << true << true << QPoint(15, 56);
    QTest::newRow("list 3 on") << "Basewrd3_on" << "Basecollo3 On" << true << true << QPoint(15, 80);
    QTest::newRow("alpha ticked") << "sortbyalpha" << "Sort by Alpha" << true << true << QPoint(135, 32);
    QTest::newRow("freq enabled") << "sortbyfreq" << "Sort by Freq" << false << true << QPoint(135, 56);
    QTest::newRow("range enabled") << "sortbyrange" << "Sort by Range" << false << true << QPoint(135, 80);
    QTest::newRow("update off") << "Udate_Basewords" << "Update Basecollos" << false << true << QPoint(255, 32);
    // This row and "workbook disabled" are the two that expect a disabled box. They fix only the
    // opening state, not what enables the box later.
    QTest::newRow("zero disabled") << "Zero_base" << "Zero Basecollos" << false << false << QPoint(255, 56);
    QTest::newRow("angle off") << "Ignore_Angle" << "Ignore '<>'" << false << true << QPoint(390, 32);
    QTest::newRow("batch off") << "BatchFiles" << "BatchFiles" << false << true << QPoint(390, 56);
    QTest::newRow("tables off") << "SaveTables" << "Save tables" << false << true << QPoint(390, 80);
    QTest::newRow("workbook disabled")
        << "SaveWorkbook" << "Workbook" << false << false << QPoint(390, 104);
    QTest::newRow("unicode off") << "Unicode_Text" << "Unicode (UTF-8) text" << false << true << QPoint(255, 80);
    QTest::newRow("across lines off") << "Across_Lines" << "Across line ends" << false << true << QPoint(15, 104);
    QTest::newRow("sentences off") << "Within_Sentences" << "Within sentences" << false << true << QPoint(135, 104);
  }
  void check_boxes() {
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(bool, ticked);
    QFETCH(bool, enabled);
    QFETCH(QPoint, place);
    auto* box = fixture_->find<QCheckBox>(qPrintable(name));
    QCOMPARE(box->text(), caption);
    QCOMPARE(box->isChecked(), ticked);
    QCOMPARE(box->isEnabled(), enabled);
    // pos() counts from the box's direct parent, which the next check shows to be a widget inside
    // GroupBox3 and not the group box itself.
    QCOMPARE(box->pos(), place);
    QCOMPARE(box->parentWidget()->parentWidget(), fixture_->find<QGroupBox>("GroupBox3"));
    // The result's name is drawn over whatever reaches under it: every caption
    // ends before it.
    QVERIFY(box->geometry().right() < fixture_->find<QWidget>("memoSaveFiles")->x());
  }

  void encoding_list_beside_the_unicode_box() {
    auto* list = fixture_->find<QComboBox>("Text_Encoding");
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->itemText(i);
    QCOMPARE(items, QStringList({"auto", "UTF-8", "UTF-16", "Windows-1252"}));
    QCOMPARE(list->currentIndex(), 0);
    QVERIFY(!list->isEnabled());
    auto* caption = fixture_->find<QLabel>("Text_Encoding_Label");
    QCOMPARE(caption->text(), QString("Encoding"));
    QCOMPARE(caption->buddy(), list);
    // In the Unicode box's column, on the free top row, clear of its neighbours.
    QCOMPARE(caption->pos(), QPoint(255, 10));
    // The union also covers any gap between caption and list, so a neighbour that slipped in
    // between them would fail as well.
    const QRect taken = caption->geometry().united(list->geometry());
    for (const char* name : {"BaseWrdNum", "Udate_Basewords", "Ignore_Angle", "Label2"})
      QVERIFY2(!taken.intersects(fixture_->find<QWidget>(name)->geometry()), name);
    // 496 is the x at which Label2 and memoSaveFiles begin. QRect::right() is left + width - 1, so
    // 495 is the last value that passes.
    QVERIFY(list->geometry().right() < 496);
  }

  void settings_fields_and_button() {
    auto* label1 = fixture_->find<QLabel>("Label1");
    QCOMPARE(label1->text(), QString("Number of Basecollo Files"));
    QCOMPARE(label1->geometry(), QRect(16, 10, 152, 17));
    auto* number = fixture_->find<QLineEdit>("BaseWrdNum");
    QCOMPARE(number->text(), QString("3"));
    QCOMPARE(number->geometry(), QRect(176, 5, 40, 29));
    // The engine's own number must agree with the field's text from the start, before anything is
    // edited.
    QCOMPARE(fixture_->window().engine().context().G_BASEWRDMAX, 3);
    auto* label2 = fixture_->find<QLabel>("Label2");
    QCOMPARE(label2->text(), QString("File to save a result as"));
    QCOMPARE(label2->pos(), QPoint(496, 10));
    auto* results = fixture_->find<QPlainTextEdit>("memoSaveFiles");
    QVERIFY(results->toPlainText().isEmpty());
    QCOMPARE(results->geometry(), QRect(496, 32, 270, 67));
    auto* process = fixture_->find<QPushButton>("Process_files");
    QCOMPARE(process->text(), QString("Process Files"));
    // At 800 x 600 the resize rule puts the button at 680.
    QCOMPARE(process->geometry(), QRect(680, 0, 90, 25));
    // focusWidget() on the window names the child that has or would get the focus, so this holds
    // even when the window is not the active one.
    QCOMPARE(fixture_->window().focusWidget(), process);
  }

  void panes_and_group_boxes() {
    auto* files_group = fixture_->find<QGroupBox>("GroupBox1");
    auto* progress_group = fixture_->find<QGroupBox>("GroupBox2");
    auto* settings_group = fixture_->find<QGroupBox>("GroupBox3");
    QCOMPARE(files_group->title(), QString("Files to process"));
    QCOMPARE(progress_group->title(), QString("Progress"));
    QCOMPARE(settings_group->title(), QString("Settings"));

    auto* files = fixture_->find<brixtel::FileListPane>("ListFiles");
    QVERIFY(files_group->isAncestorOf(files));
    // Tests one flag of the set, so other edit triggers may be on as well.
    QVERIFY(files->editTriggers() & QAbstractItemView::DoubleClicked);
    QCOMPARE(files->count(), 0);
    auto* log = fixture_->find<QPlainTextEdit>("Progress");
    QVERIFY(progress_group->isAncestorOf(log));
    QVERIFY(log->toPlainText().isEmpty());
    auto* bar = fixture_->find<QProgressBar>("ProgressBar1");
    QVERIFY(progress_group->isAncestorOf(bar));
    QVERIFY(bar->y() > log->y());
    QCOMPARE(bar->maximum(), 100);
    QVERIFY(bar->isTextVisible());

    // Margins of 10 on the open sides, 20 between the panes and "Settings".
    const QRect area = fixture_->find<QWidget>("ClientArea")->rect();
    QCOMPARE(settings_group->height(), 154);
    // With an area 550 high the box starts at 386 and covers 154 rows, which leaves 10 below it.
    // The panes are then 386 - 30 = 356 high, from 10 up to 366, which leaves the 20 above the
    // box.
    QCOMPARE(settings_group->geometry(), QRect(10, area.height() - 164, area.width() - 20, 154));
    QCOMPARE(files_group->geometry(), QRect(10, 10, 290, settings_group->y() - 30));
    QCOMPARE(progress_group->geometry(), QRect(area.width() - 480, 10, 470, settings_group->y() - 30));
  }

  void controls_in_documented_order() {
    const QStringList documented = {
        "GroupBox1",   "ListFiles",   "GroupBox2",   "Progress",    "ProgressBar1",    "GroupBox3",
        "Label1",      "BaseWrdNum",  "Basewrd1_on", "Basewrd2_on", "Basewrd3_on",     "sortbyalpha",
        "sortbyfreq",  "sortbyrange", "Udate_Basewords", "Zero_base", "Ignore_Angle",  "BatchFiles",
        "Label2",      "memoSaveFiles", "Process_files"};
    QStringList chain;
    QWidget* start = fixture_->find<QWidget>("GroupBox1");
    QWidget* w = start;
    // The focus chain is a ring of all the window's widgets, labels and group boxes included. The
    // walk keeps the 21 documented names and passes over the rest, so a new control may stand
    // anywhere in the ring. The do-while form records the start itself before testing for the
    // return to it.
    do {
      if (documented.contains(w->objectName())) chain << w->objectName();
      w = w->nextInFocusChain();
    } while (w != start);
    QCOMPARE(chain, documented);
  }

  void file_menu_commands_in_order() {
    auto* bar = fixture_->find<QMenuBar>("MainMenu1");
    QCOMPARE(bar->actions().size(), 1);
    auto* file = fixture_->find<QMenu>("File1");
    QCOMPARE(file->title(), QString("File"));
    QStringList captions;
    // text() keeps any '&' and is empty for a separator, so adding a mnemonic or a separator to
    // the menu changes this list and fails the comparison.
    for (const QAction* command : file->actions()) captions << command->text();
    QCOMPARE(captions, QStringList({"Open", "Save", "Open Run Settings…", "Save Run Settings…", "Lists Folder…", "Move/Copy Base Collocations", "Make Head Collocation List",
                                    "Remove duplicate collocations", "Add Inflected Forms…", "Find Candidates…", "Exit"}));
  }

  // Every setting and command, of the window and of its results, says what it
  // does in more words than its caption.
  void every_setting_and_command_has_a_tooltip() {
    QWidget* results = nullptr;
    // Polls while events are handled, so "Results" may appear a little after the window does. The
    // loop below needs the pointer.
    QTRY_VERIFY((results = fixture_->window().findChild<QWidget*>("Results")) != nullptr);
    QStringList lacking;
    // An action with no tip of its own returns its caption without the '&', so "Exit" giving
    // "Exit" counts as lacking. Names are collected, so one failure reports them all.
    const auto check = [&lacking](const QString& name, const QString& caption, const QString& tip) {
      const QString plain = QString(caption).remove('&');
      if (tip.isEmpty() || tip == plain) lacking << name;
    };
    for (QWidget* control : fixture_->window().findChildren<QWidget*>()) {
      const bool setting = qobject_cast<QCheckBox*>(control) || qobject_cast<QComboBox*>(control) ||
                           qobject_cast<QPushButton*>(control) || qobject_cast<QAbstractItemView*>(control) ||
                           qobject_cast<QPlainTextEdit*>(control) || qobject_cast<QLineEdit*>(control);
      // The result tables and the hits and text panes show; they set nothing.
      const bool shows = results->isAncestorOf(control) && !qobject_cast<QAbstractButton*>(control) &&
                         !qobject_cast<QComboBox*>(control) && !qobject_cast<QLineEdit*>(control);
      // Controls inside others (a combo box's list, a spin box's text) have their owner's tip.
      const bool inner = control->objectName().isEmpty() || control->objectName().startsWith("qt_");
      if (setting && !shows && !inner && control->objectName() != "Progress") {
        const auto* button = qobject_cast<QAbstractButton*>(control);
        // Controls that are not buttons pass an empty caption, so for them only an empty tip is
        // reported.
        check(control->objectName(), button ? button->text() : QString(), control->toolTip());
      }
    }
    auto* file = fixture_->find<QMenu>("File1");
    // A QMenu does not show its actions' tips unless this is switched on.
    QVERIFY(file->toolTipsVisible());
    for (QAction* command : file->actions()) check(command->objectName(), command->text(), command->toolTip());
    QVERIFY2(lacking.isEmpty(), qPrintable(lacking.join(", ")));
  }

  void opens_centred_at_800_by_600_and_takes_drops() {
    brixtel::TCollocations& window = fixture_->window();
    QCOMPARE(window.size(), QSize(800, 600));
    // The frame is compared with the screen's available area, which leaves out space reserved by
    // the desktop, such as a task bar.
    const QPoint offset = window.frameGeometry().center() - window.screen()->availableGeometry().center();
    // Centred to within the window frame, whose size is known only once shown.
    QVERIFY2(qAbs(offset.x()) <= 4 && qAbs(offset.y()) <= 4, "window not centred");
    QVERIFY(window.acceptDrops());
  }

  void status_bar_credit_panel_on_the_right() {
    auto* status = fixture_->find<QStatusBar>("StatusBar1");
    auto* panel = fixture_->find<QLabel>("StatusPanel");
    // Only the presence of a text is checked, so its wording can change freely.
    QVERIFY(!panel->text().isEmpty());
    QCOMPARE(panel->width(), 100);
    QVERIFY(panel->geometry().left() > status->width() / 2);
  }

 private:
  // Owns the window under test. It is null outside the span from init() to cleanup(), so pointers
  // from find() must not be kept between tests.
  std::unique_ptr<WindowFixture> fixture_;
};

// Supplies main(), which creates the application object before the first init() builds a window.
// The private slots are found through the meta-object code in the .moc included below, needed
// because the Q_OBJECT class stands in a .cpp.
QTEST_MAIN(TestWindowControls)
#include "window_controls_test.moc"
