// The window's open and save dialogs (OpenDialog1, SaveDialog) and the
// choice of a folder. A dialog is made the first time it is shown, as each
// one watches the folder it shows from then on. Tests give the next answers
// in advance instead of facing a modal dialog.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>

class QFileDialog;
class QWidget;

namespace brixtel {

class FileDialogs {
 public:
  // The dialogs are made as children of window, which must outlive this
  // object.
  explicit FileDialogs(QWidget& window) : window_(window) {}

  // The names chosen in the open dialog, started in folder, in the dialog's
  // order; empty on Cancel.
  QStringList open_file_names(const QString& folder);
  // The name chosen in the save dialog, started in folder; empty on Cancel.
  QString save_file_name(const QString& folder);
  // A run settings file to open (to_save false) or to save, chosen in a
  // dialog started in folder; empty on Cancel. Answered in advance like the
  // open dialog (its first name) and the save dialog.
  QString run_settings_file(bool to_save, const QString& folder);
  // The folder chosen in a folder dialog titled caption, started in folder;
  // empty on Cancel.
  QString existing_folder(const QString& caption, const QString& folder);

  // The next dialog of that kind returns this without being shown; an empty
  // answer stands for Cancel.
  void push_open_answer(const QStringList& names) { open_answers_.push_back(names); }
  void push_save_answer(const QString& name) { save_answers_.push_back(name); }
  void push_folder_answer(const QString& folder) { folder_answers_.push_back(folder); }
  // The folder the last dialog started in (or would have, when answered in
  // advance).
  const QString& last_start_folder() const { return last_start_folder_; }

 private:
  QFileDialog& open_dialog();
  QFileDialog& save_dialog();

  QWidget& window_;
  QFileDialog* open_ = nullptr;  // owned by window_, made on first use
  QFileDialog* save_ = nullptr;
  std::deque<QStringList> open_answers_;
  std::deque<QString> save_answers_;
  std::deque<QString> folder_answers_;
  QString last_start_folder_;
};

}  // namespace brixtel
