/*
 * Words the question before a move: one line with the target's name, then one line of figures for
 * each list.
 */
#include "gui/MoveQuestion.h"

#include <QCoreApplication>

#include "gui/QtText.h"

namespace brixtel {

QString move_question(const QString& target, const std::vector<copy_head_words::ListMoveFigures>& figures) {
  // Lines of a box are parted by CR (gui/MessageBoxes.h).
  QString text = QCoreApplication::translate("MoveQuestion", "Move families into %1.txt?").arg(target);
  for (const copy_head_words::ListMoveFigures& list : figures) {
    // Ten families read, four written and three removed give "4 of 10 families written, 3 taken
    // out of it".
    text += '\r' + QCoreApplication::translate("MoveQuestion", "%1: %2 of %3 families written, %4 taken out of it")
                       .arg(from_bytes(list.list))
                       .arg(list.families_written)
                       .arg(list.families_read)
                       .arg(list.families_removed);
  }
  return text;
}

}  // namespace brixtel
