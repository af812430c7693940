/*
 * Creates the menu command and status bar widgets for the lists folder, and words the error about
 * missing lists.
 */
#include "gui/ListsFolderControls.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>
#include <QStringList>

namespace brixtel {

ListsFolderControls build_lists_folder_controls(QMainWindow& window, QMenu& file_menu, QAction* before) {
  ListsFolderControls c{};
  c.ListsFolder1 = new QAction(QObject::tr("Lists Folder…"), &file_menu);
  c.ListsFolder1->setObjectName("ListsFolder1");
  file_menu.insertAction(before, c.ListsFolder1);
  c.ListsLine = new QLabel(window.statusBar());
  c.ListsLine->setObjectName("ListsLine");
  // Positions 0 and 1 put the line and its button ahead of widgets added to the status bar
  // earlier.
  window.statusBar()->insertWidget(0, c.ListsLine);
  c.UnfindableEntries = new UnfindableEntriesButton(window.statusBar());
  window.statusBar()->insertWidget(1, c.UnfindableEntries);
  return c;
}

QString missing_lists_text(const QString& folder, const std::vector<int32_t>& missing) {
  QStringList names;
  QStringList switches;
  int32_t first_numbered = 0;  // the lowest missing list above 3, which the number leaves out
  // Lists 1 to 3 each have a switch, while higher ones are left out by lowering the number. For 2,
  // 5 and 7 the advice is to untick "Basecollo2 On" and set the number to 4, which drops 7 as
  // well. This needs missing in ascending order and not empty.
  for (const int32_t N : missing) {
    names << QStringLiteral("BaseCollo%1.txt").arg(N);
    if (N <= 3) {
      switches << QStringLiteral("\"Basecollo%1 On\"").arg(N);
    } else if (first_numbered == 0) {
      first_numbered = N;
    }
  }
  QStringList ways;
  if (!switches.isEmpty()) ways << QObject::tr("untick %1").arg(switches.join(QObject::tr(" and ")));
  if (first_numbered > 0) ways << QObject::tr("set \"Number of Basecollo Files\" to %1").arg(first_numbered - 1);
  // All four texts go into one arg call, so a "%1" inside the folder's name is not taken for a
  // placeholder.
  return QObject::tr("%1 not found in %2. Choose the folder of your lists with File > Lists Folder…, or, to leave %3 out, %4.")
      .arg(names.join(QStringLiteral(", ")), QDir::toNativeSeparators(folder),
           missing.size() == 1 ? QObject::tr("it") : QObject::tr("them"), ways.join(QObject::tr(" and ")));
}

}  // namespace brixtel
