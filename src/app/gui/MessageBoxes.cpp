/*
 * Asks and tells the user through message boxes, unless answers wait in a queue: each box first
 * notes its text, then takes the oldest queued answer, and a real QMessageBox opens when none is
 * left.
 */
#include "app/gui/MessageBoxes.h"

#include <QMessageBox>

namespace brixtel {

bool MessageBoxes::take_answer(const QString& text, Answer& answer) {
  texts_ << text;
  if (answers_.empty()) return false;
  answer = answers_.front();
  answers_.pop_front();
  return true;
}

bool MessageBoxes::ask_ok_cancel(const QString& text) {
  Answer answer = Answer::kCancel;
  if (take_answer(text, answer)) return answer == Answer::kOk;
  return QMessageBox::question(&parent_, QObject::tr("Confirmation"), text, QMessageBox::Ok | QMessageBox::Cancel,
                               QMessageBox::Ok) == QMessageBox::Ok;
}

void MessageBoxes::show_message(const QString& text) {
  Answer answer = Answer::kOk;
  // A message uses up a queued answer too, whatever its value, so the queue needs an entry for
  // each box and not just for questions.
  if (take_answer(text, answer)) return;
  QMessageBox::question(&parent_, QObject::tr("Confirmation"), text, QMessageBox::Ok, QMessageBox::Ok);
}

void MessageBoxes::show_error(const QString& text) {
  Answer answer = Answer::kOk;
  if (take_answer(text, answer)) return;
  QMessageBox::critical(&parent_, QObject::tr("Error"), text);
}

}  // namespace brixtel
