/*
 * Puts each question, message or error through the same two steps: take_answer() records the text
 * and looks for a queued answer, and only when there is none does run_box() show a modal box. The
 * three kinds share one queue, so answers must be queued in the order the boxes will come.
 */
#include "gui/MessageBoxes.h"

#include <QMessageBox>

namespace brixtel {

namespace {

// Shows text as plain text (file names may hold "<"), each line the engine
// joined with a carriage return on a line of its own.
QMessageBox::StandardButton run_box(QWidget& parent, QMessageBox::Icon icon, const QString& title, QString text,
                                    QMessageBox::StandardButtons buttons) {
  // The pair is replaced first; otherwise "a\r\nb" would get two line breaks.
  QMessageBox box(icon, title, text.replace("\r\n", "\n").replace('\r', '\n'), buttons, &parent);
  box.setTextFormat(Qt::PlainText);
  // Enter therefore means OK in a question too, while Escape gives Cancel.
  box.setDefaultButton(QMessageBox::Ok);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

bool MessageBoxes::take_answer(const QString& text, Answer& answer) {
  texts_ << text;
  // answer keeps the caller's value when the queue is empty.
  if (answers_.empty()) return false;
  answer = answers_.front();
  answers_.pop_front();
  return true;
}

bool MessageBoxes::ask_ok_cancel(const QString& text) {
  Answer answer = Answer::kCancel;
  if (take_answer(text, answer)) return answer == Answer::kOk;
  return run_box(parent_, QMessageBox::Question, QObject::tr("Confirmation"), text,
                 QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

void MessageBoxes::show_message(const QString& text) {
  Answer answer = Answer::kOk;
  if (take_answer(text, answer)) return;
  run_box(parent_, QMessageBox::Information, QObject::tr("Information"), text, QMessageBox::Ok);
}

void MessageBoxes::show_error(const QString& text) {
  Answer answer = Answer::kOk;
  if (take_answer(text, answer)) return;
  run_box(parent_, QMessageBox::Critical, QObject::tr("Error"), text, QMessageBox::Ok);
}

}  // namespace brixtel
