// The controls of the main window, by their documented names, and their
// placement: the two panes side by side over "Settings", which runs along
// the bottom. TCollocations owns the handlers; this file only builds and
// places.
#pragma once

#include "gui/ResizeRule.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QWidget;

namespace brixtel {

class FileListPane;
class ReferenceChoice;

struct MainWindowControls {
  QWidget* area;  // the window's central widget
  // The plain areas inside the group boxes' frames that hold their controls.
  QWidget* files_area;
  QWidget* progress_area;
  QWidget* settings_area;
  QGroupBox* GroupBox1;
  FileListPane* ListFiles;
  // Under the file list: take the selected files out, or all of them.
  QPushButton* RemoveFiles;
  QPushButton* ClearFiles;
  QGroupBox* GroupBox2;
  QPlainTextEdit* Progress;
  QProgressBar* ProgressBar1;
  QGroupBox* GroupBox3;
  QLabel* Label1;
  QLineEdit* BaseWrdNum;
  QCheckBox* Basewrd1_on;
  QCheckBox* Basewrd2_on;
  QCheckBox* Basewrd3_on;
  QCheckBox* sortbyalpha;
  QCheckBox* sortbyfreq;
  QCheckBox* sortbyrange;
  QCheckBox* Udate_Basewords;
  QCheckBox* Zero_base;
  QCheckBox* Ignore_Angle;
  QCheckBox* BatchFiles;
  QCheckBox* SaveTables;  // "Save tables": the analysis tables beside the result
  QCheckBox* SaveWorkbook;  // "Workbook": the tables also as a workbook, usable while they are saved
  QCheckBox* Unicode_Text;  // "Unicode (UTF-8) text"
  QCheckBox* Within_Sentences;  // "Within sentences"
  QCheckBox* Across_Lines;      // "Across line ends"
  QComboBox* Text_Encoding;  // its encoding, usable while it is ticked
  QComboBox* Inflected_Forms;  // "Forms": off, English or a lemma list
  QSpinBox* Max_Gap;  // "Gap": the most words "..." in a list entry stands for
  ReferenceChoice* Reference;  // "Reference corpus…", under the result's name
  QLabel* Label2;
  QPlainTextEdit* memoSaveFiles;
  QPushButton* Process_files;
  // In the status bar: where the run is ("File 3 of 100 — ...") and its
  // overall bar, beside the per-file ProgressBar1.
  QLabel* RunLine;
  QProgressBar* OverallBar;
  QMenu* File1;
  QAction* Open1;
  QAction* Save1;
  QAction* OpenRunSettings1;  // "Open Run Settings…"
  QAction* SaveRunSettings1;  // "Save Run Settings…"
  QAction* CopyNewBaseList1;
  QAction* MakeHeadWordList1;
  QAction* RemoveDupColloc;
  QAction* AddInflectedForms1;
  QAction* FindCandidates1;  // "Find Candidates…"
  QAction* Exit1;
};

// Builds every control inside window, in the documented order, with its
// caption, default and placement inside "Settings".
MainWindowControls build_controls(QMainWindow& window);

// Places the group boxes in the central area and gives the panes the widths
// of figures.
void place_controls(const MainWindowControls& c, const WindowFigures& figures);

}  // namespace brixtel
