// The window's message boxes: confirmations, plain messages and the standard
// error box. Every box the window shows goes through here, so tests can
// answer the next boxes in advance instead of facing a modal dialog.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>

class QWidget;

namespace brixtel {

class MessageBoxes {
 public:
  enum class Answer { kOk, kCancel };

  // parent: the window the boxes are modal to; it must outlive this object.
  explicit MessageBoxes(QWidget& parent) : parent_(parent) {}

  // A question with OK and Cancel; true for OK.
  bool ask_ok_cancel(const QString& text);
  // A message with one OK button, as information.
  void show_message(const QString& text);
  // The standard error box.
  void show_error(const QString& text);

  // The next box takes this answer without being shown (a box with one
  // button takes any answer). Answers are used in the order given.
  void push_answer(Answer answer) { answers_.push_back(answer); }
  // The texts of every box shown or answered in advance, oldest first.
  const QStringList& texts() const { return texts_; }

 private:
  // The queued answer, if any; records the text either way.
  bool take_answer(const QString& text, Answer& answer);

  QWidget& parent_;
  std::deque<Answer> answers_;
  QStringList texts_;
};

}  // namespace brixtel
