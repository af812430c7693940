/*
 * Creates the widgets of the main window once and lays them out again whenever place_controls is
 * called. build_controls sets the font, makes the central area and the group boxes, and passes one
 * MainWindowControls through the makers for "Settings", the menu and the status bar, which fill in
 * its pointers. Positions inside "Settings" are fixed pixels, so place_controls adjusts only a few
 * widths and one left edge there. The widgets belong to their Qt parents, so the pointers in the
 * struct are good only while the window lives.
 */
#include "gui/MainWindowControls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>

#include "core/RunSettings.h"
#include "gui/EncodingChoice.h"
#include "gui/FormsChoice.h"
#include "gui/FileListPane.h"
#include "gui/NamedControls.h"
#include "gui/ReferenceChoice.h"

namespace brixtel {

namespace {

constexpr int kMargin = 10;          // group boxes to the window's edges
constexpr int kPanesToSettings = 20; // "Files to process" and "Progress" above "Settings"
// The rows of check boxes start at 32, 56, 80 and 104, 24 pixels apart; a fifth row would need
// this height raised.
constexpr int kSettingsHeight = 154;  // four rows of check boxes
constexpr int kPaneBottom = 6;       // room under the panes inside their group boxes
constexpr int kBarHeight = 20;
constexpr int kButtonHeight = 25;    // Remove and Clear under the file list
constexpr int kButtonWidth = 70;
constexpr int kCreditWidth = 100;
constexpr int kOverallBarWidth = 160;
constexpr const char* kCredit = "BrixtelApp";
constexpr int kFacePixels = 11;
// "Reference corpus…" under the result's name, clear of the check boxes'
// captions to its left.
constexpr int kReferenceTop = 102;
constexpr int kReferenceIndent = 32;
constexpr int kReferenceHeight = 25;
constexpr int kGapLeft = 426;  // "Gap", after the encoding choice

// A group box with a plain area inside its frame; its controls are placed by
// their coordinates in that area.
QGroupBox* make_group(const char* name, const QString& caption, QWidget* parent, QWidget*& inside) {
  // The area gets no size here. place_controls fits it to the group's contentsRect, which leaves
  // out the frame and the caption.
  auto* group = new QGroupBox(caption, parent);
  group->setObjectName(name);
  inside = new QWidget(group);
  inside->setObjectName(QString(name) + "Area");
  return group;
}

QPlainTextEdit* make_pane(const char* name, QWidget* parent) {
  auto* pane = new QPlainTextEdit(parent);
  pane->setObjectName(name);
  pane->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // Files dropped anywhere reach the window, not the text under the mouse.
  pane->setAcceptDrops(false);
  // A text edit receives drops through its viewport, so refusing them on the outer widget alone
  // would not be enough.
  pane->viewport()->setAcceptDrops(false);
  return pane;
}

QLabel* make_label(const char* name, const QString& caption, QWidget* parent) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(name);
  return label;
}

QCheckBox* place_check(const char* name, const QString& caption, bool checked, QWidget* area, int left, int top) {
  QCheckBox* box = make_check(name, caption, checked, area);
  // The box takes the size its caption needs in the current font, so the window's font has to be
  // set before any box is placed.
  box->adjustSize();
  box->move(left, top);
  return box;
}

QAction* add_command(QMenu* menu, const char* name, const QString& caption) {
  QAction* action = menu->addAction(caption);
  action->setObjectName(name);
  return action;
}

void build_settings(MainWindowControls& c, QWidget* area) {
  c.Label1 = make_label("Label1", "Number of Basecollo Files", area);
  c.Label1->setGeometry(16, 10, 152, 17);
  c.BaseWrdNum = make_edit("BaseWrdNum", "3", area);
  c.BaseWrdNum->setGeometry(176, 5, 40, 29);
  accept_digits_only(*c.BaseWrdNum);
  c.Label1->setBuddy(c.BaseWrdNum);
  c.Basewrd1_on = place_check("Basewrd1_on", "Basecollo1 On", true, area, 15, 32);
  c.Basewrd2_on = place_check("Basewrd2_on", "Basecollo2 On", true, area, 15, 56);
  c.Basewrd3_on = place_check("Basewrd3_on", "Basecollo3 On", true, area, 15, 80);
  c.sortbyalpha = place_check("sortbyalpha", "Sort by Alpha", true, area, 135, 32);
  c.sortbyfreq = place_check("sortbyfreq", "Sort by Freq", false, area, 135, 56);
  c.sortbyrange = place_check("sortbyrange", "Sort by Range", false, area, 135, 80);
  c.Udate_Basewords = place_check("Udate_Basewords", "Update Basecollos", false, area, 255, 32);
  c.Zero_base = place_check("Zero_base", "Zero Basecollos", false, area, 255, 56);
  // Starts greyed out, and unlike "Workbook" it gets no connection here that would enable it.
  c.Zero_base->setEnabled(false);
  c.Ignore_Angle = place_check("Ignore_Angle", "Ignore '<>'", false, area, 390, 32);
  c.BatchFiles = place_check("BatchFiles", "BatchFiles", false, area, 390, 56);
  c.SaveTables = place_check("SaveTables", "Save tables", false, area, 390, 80);
  // The workbook is one more form of the tables: usable while they are saved.
  c.SaveWorkbook = place_check("SaveWorkbook", "Workbook", false, area, 390, 104);
  c.SaveWorkbook->setEnabled(false);
  // Both boxes start in step, unticked and disabled, so the first toggle is enough to keep them
  // so. Disabling does not untick: "Workbook" can stay ticked while "Save tables" is off, so its
  // tick alone does not say that a workbook is wanted.
  QObject::connect(c.SaveTables, &QCheckBox::toggled, c.SaveWorkbook, &QWidget::setEnabled);
  c.Unicode_Text = place_check("Unicode_Text", "Unicode (UTF-8) text", false, area, 255, 80);
  c.Across_Lines = place_check("Across_Lines", "Across line ends", false, area, 15, 104);
  c.Within_Sentences = place_check("Within_Sentences", "Within sentences", false, area, 135, 104);
  // Takes the Unicode_Text box by reference, so that box must already have been made.
  c.Text_Encoding = make_encoding_choice(*c.Unicode_Text, area, 255, 10);
  c.Inflected_Forms = make_forms_choice(area, 255, 104);
  // Beside the lists' settings, as it changes what their pattern entries find.
  QLabel* gap_label = make_label("Max_Gap_Label", QObject::tr("Gap"), area);
  gap_label->adjustSize();
  gap_label->move(kGapLeft, 10);
  c.Max_Gap = new QSpinBox(area);
  c.Max_Gap->setObjectName("Max_Gap");
  c.Max_Gap->setRange(0, kLongestGap);
  // Read from a default RunSettings, so the field and the run's own default cannot drift apart.
  // The range is set first because a spin box clamps its value to the range it has at that moment.
  c.Max_Gap->setValue(RunSettings{}.max_gap);
  const int gap_field_left = kGapLeft + gap_label->width() + 3;
  // The field fills what the caption leaves, ending 6 pixels before the result column. With a
  // caption 20 pixels wide it starts at 426 + 20 + 3 = 449; a longer translation makes the field
  // narrower instead of pushing it into the column.
  c.Max_Gap->setGeometry(gap_field_left, 5, kMemoSaveFilesLeft - 6 - gap_field_left, 29);
  gap_label->setBuddy(c.Max_Gap);
  c.Label2 = make_label("Label2", "File to save a result as", area);
  c.Label2->adjustSize();
  c.Label2->move(kMemoSaveFilesLeft, 10);
  c.memoSaveFiles = make_pane("memoSaveFiles", area);
  c.memoSaveFiles->setReadOnly(true);
  c.memoSaveFiles->setGeometry(kMemoSaveFilesLeft, 32, 270, 67);
  c.Reference = new ReferenceChoice(area);
  // The indent is added to the left and taken off the width, 32 + 238 = 270, so the right edge
  // lines up with that of memoSaveFiles. The top, 102, is 3 pixels below that pane, which ends at
  // 32 + 67 = 99.
  c.Reference->setGeometry(kMemoSaveFilesLeft + kReferenceIndent, kReferenceTop, 270 - kReferenceIndent,
                           kReferenceHeight);
  c.Process_files = new QPushButton("Process Files", area);
  c.Process_files->setObjectName("Process_files");
  c.Process_files->setGeometry(676, 0, 90, 25);
}

void build_menu(MainWindowControls& c, QMainWindow& window) {
  window.menuBar()->setObjectName("MainMenu1");
  c.File1 = window.menuBar()->addMenu("File");
  c.File1->setObjectName("File1");
  c.Open1 = add_command(c.File1, "Open1", "Open");
  c.Save1 = add_command(c.File1, "Save1", "Save");
  c.OpenRunSettings1 = add_command(c.File1, "OpenRunSettings1", QObject::tr("Open Run Settings…"));
  c.SaveRunSettings1 = add_command(c.File1, "SaveRunSettings1", QObject::tr("Save Run Settings…"));
  c.CopyNewBaseList1 = add_command(c.File1, "CopyNewBaseList1", "Move/Copy Base Collocations");
  c.MakeHeadWordList1 = add_command(c.File1, "MakeHeadWordList1", "Make Head Collocation List");
  c.RemoveDupColloc = add_command(c.File1, "RemoveDupColloc", "Remove duplicate collocations");
  c.AddInflectedForms1 = add_command(c.File1, "AddInflectedForms1", QObject::tr("Add Inflected Forms…"));
  c.FindCandidates1 = add_command(c.File1, "FindCandidates1", QObject::tr("Find Candidates…"));
  c.Exit1 = add_command(c.File1, "Exit1", "Exit");
  // Qt maps Qt::CTRL to the Command key on macOS, so these shortcuts follow the platform there.
  c.Open1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
  c.Save1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
  c.Exit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
}

void build_status_bar(MainWindowControls& c, QMainWindow& window) {
  window.statusBar()->setObjectName("StatusBar1");
  c.RunLine = new QLabel(window.statusBar());
  c.RunLine->setObjectName("RunLine");
  // The stretch of 1 lets this line take the width the other widgets leave over. Widgets added as
  // permanent sit at the right and are not covered by temporary status messages.
  window.statusBar()->addWidget(c.RunLine, 1);
  c.OverallBar = new QProgressBar(window.statusBar());
  c.OverallBar->setObjectName("OverallBar");
  c.OverallBar->setRange(0, 100);
  c.OverallBar->setValue(0);
  c.OverallBar->setFixedWidth(kOverallBarWidth);
  c.OverallBar->setToolTip(QObject::tr("The whole run"));
  window.statusBar()->addPermanentWidget(c.OverallBar);
  auto* credit = new QLabel(kCredit, window.statusBar());
  credit->setObjectName("StatusPanel");
  credit->setFixedWidth(kCreditWidth);
  credit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  window.statusBar()->addPermanentWidget(credit);
}

}  // namespace

MainWindowControls build_controls(QMainWindow& window) {
  // The placement figures inside "Settings" are pixels, laid out for a face
  // whose captions fit them.
  QFont face = window.font();
  // Set before any child exists: children inherit the window's font, and the makers measure
  // captions with adjustSize as they go.
  face.setPixelSize(kFacePixels);
  window.setFont(face);
  // The braces set every pointer to null, so a control that is not built yet reads as null rather
  // than as garbage.
  MainWindowControls c{};
  c.area = new QWidget(&window);
  c.area->setObjectName("ClientArea");
  window.setCentralWidget(c.area);
  c.GroupBox1 = make_group("GroupBox1", "Files to process", c.area, c.files_area);
  c.ListFiles = new FileListPane(c.files_area);
  c.RemoveFiles = new QPushButton(QObject::tr("Remove"), c.files_area);
  c.RemoveFiles->setObjectName("RemoveFiles");
  c.ClearFiles = new QPushButton(QObject::tr("Clear"), c.files_area);
  c.ClearFiles->setObjectName("ClearFiles");

  c.GroupBox2 = make_group("GroupBox2", "Progress", c.area, c.progress_area);
  c.Progress = make_pane("Progress", c.progress_area);
  c.Progress->setReadOnly(true);
  // The engine writes it; nobody undoes that, so no undo record is kept.
  c.Progress->setUndoRedoEnabled(false);
  c.ProgressBar1 = new QProgressBar(c.progress_area);
  c.ProgressBar1->setObjectName("ProgressBar1");
  c.ProgressBar1->setRange(0, 100);
  c.ProgressBar1->setValue(0);
  c.ProgressBar1->setTextVisible(true);

  c.GroupBox3 = make_group("GroupBox3", "Settings", c.area, c.settings_area);
  // Needs settings_area, which the make_group call just before fills in through its reference
  // parameter.
  build_settings(c, c.settings_area);

  build_menu(c, window);
  build_status_bar(c, window);
  return c;
}

void place_controls(const MainWindowControls& c, const WindowFigures& f) {
  const QSize size = c.area->size();
  // Worked out from the bottom up: an area 600 high puts "Settings" at 600 - 10 - 154 = 436 and
  // makes the panes 436 - 20 - 10 = 406 high, so they end at 416, 20 above it. The central area
  // must already have its new size when this is called.
  const int settings_top = size.height() - kMargin - kSettingsHeight;
  const int pane_height = settings_top - kPanesToSettings - kMargin;
  c.GroupBox3->setGeometry(kMargin, settings_top, size.width() - 2 * kMargin, kSettingsHeight);
  c.GroupBox1->setGeometry(kMargin, kMargin, f.GroupBox1, pane_height);
  c.GroupBox2->setGeometry(size.width() - kMargin - f.GroupBox2, kMargin, f.GroupBox2, pane_height);
  // contentsRect follows the group's geometry, so the groups must be placed first; the sizes read
  // below depend on these areas in turn.
  c.files_area->setGeometry(c.GroupBox1->contentsRect());
  c.progress_area->setGeometry(c.GroupBox2->contentsRect());
  c.settings_area->setGeometry(c.GroupBox3->contentsRect());

  const QSize files = c.files_area->size();
  const int list_left = (files.width() - f.ListFiles) / 2;
  // The column is filled from the bottom: in an area 380 high the buttons start at 380 - 6 - 25 =
  // 349 and the list above them gets 343.
  const int buttons_top = files.height() - kPaneBottom - kButtonHeight;
  c.ListFiles->setGeometry(list_left, 0, f.ListFiles, buttons_top - kPaneBottom);
  c.RemoveFiles->setGeometry(list_left, buttons_top, kButtonWidth, kButtonHeight);
  c.ClearFiles->setGeometry(list_left + kButtonWidth + kPaneBottom, buttons_top, kButtonWidth, kButtonHeight);

  const QSize progress = c.progress_area->size();
  // Same scheme as the file list, with the bar in place of the buttons. The pane and the bar are
  // each centred by their own width, so the two may differ.
  const int bar_top = progress.height() - kPaneBottom - kBarHeight;
  c.Progress->setGeometry((progress.width() - f.Progress) / 2, 0, f.Progress, bar_top - kPaneBottom);
  c.ProgressBar1->setGeometry((progress.width() - f.ProgressBar1) / 2, bar_top, f.ProgressBar1, kBarHeight);

  // Only the width follows the window; the position and height given in build_settings stay.
  c.memoSaveFiles->resize(f.memoSaveFiles, c.memoSaveFiles->height());
  // Taking off the indent keeps the right edge level with memoSaveFiles at every width.
  c.Reference->resize(f.memoSaveFiles - kReferenceIndent, c.Reference->height());
  // Moves sideways only, keeping the top edge it was built with.
  c.Process_files->move(f.Process_files_left, c.Process_files->y());
}

}  // namespace brixtel
