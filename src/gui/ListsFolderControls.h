// The window's part in choosing the lists folder: the File menu's "Lists
// Folder…" command, the line in the status bar under "Settings" that says
// which lists the folder holds, and the text of the error box after a run
// that found a list missing.
#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "gui/UnfindableEntries.h"

class QAction;
class QLabel;
class QMainWindow;
class QMenu;

namespace brixtel {

struct ListsFolderControls {
  QAction* ListsFolder1;  // File > "Lists Folder…"
  QLabel* ListsLine;      // "BaseCollo1–3 found; BaseCollo4 missing"
  UnfindableEntriesButton* UnfindableEntries;  // "3 entries can never be found…", after it
};

// Adds the command to file_menu before the command before, and the line at
// the left of window's status bar.
ListsFolderControls build_lists_folder_controls(QMainWindow& window, QMenu& file_menu, QAction* before);

// The error box after a run that did not start as the lists of numbers
// missing were not in folder: what they are, where to choose the folder, and
// the switch or number that would leave them out.
QString missing_lists_text(const QString& folder, const std::vector<int32_t>& missing);

}  // namespace brixtel
