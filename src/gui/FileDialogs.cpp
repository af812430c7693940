/*
 * Answers each request for a file or folder name either from a queue of answers given in advance
 * or from a dialog. Every kind of request notes its start folder first, then looks in its queue,
 * and shows a dialog only when that is empty. The open and save dialogs are made once and used
 * again; the other two kinds use Qt's static functions.
 */
#include "gui/FileDialogs.h"

#include <QFileDialog>

namespace brixtel {

namespace {

QStringList run_dialog(QFileDialog& dialog, const QString& folder) {
  // Set at each showing, as the dialog is reused and would otherwise open in the folder of its
  // last use.
  dialog.setDirectory(folder);
  if (dialog.exec() != QDialog::Accepted) return {};
  return dialog.selectedFiles();
}

}  // namespace

QFileDialog& FileDialogs::open_dialog() {
  if (open_ == nullptr) {
    open_ = new QFileDialog(&window_);
    open_->setObjectName("OpenDialog1");
    open_->setFileMode(QFileDialog::ExistingFiles);
  }
  return *open_;
}

QFileDialog& FileDialogs::save_dialog() {
  if (save_ == nullptr) {
    save_ = new QFileDialog(&window_);
    save_->setObjectName("SaveDialog");
    save_->setAcceptMode(QFileDialog::AcceptSave);
    // The Save command asks about an existing file itself, for the name it makes.
    save_->setOption(QFileDialog::DontConfirmOverwrite);
  }
  return *save_;
}

QStringList FileDialogs::open_file_names(const QString& folder) {
  // Noted before the queue is looked at, so it holds for answers given in advance too.
  last_start_folder_ = folder;
  if (!open_answers_.empty()) {
    QStringList names = open_answers_.front();
    open_answers_.pop_front();
    return names;
  }
  return run_dialog(open_dialog(), folder);
}

QString FileDialogs::save_file_name(const QString& folder) {
  last_start_folder_ = folder;
  if (!save_answers_.empty()) {
    QString name = save_answers_.front();
    save_answers_.pop_front();
    return name;
  }
  const QStringList names = run_dialog(save_dialog(), folder);
  return names.isEmpty() ? QString() : names.front();
}

QString FileDialogs::run_settings_file(bool to_save, const QString& folder) {
  last_start_folder_ = folder;
  // Handed on only when an answer is waiting, so save_file_name() takes it from the queue and does
  // not show its own dialog. The answer is returned as given, without the ending added below.
  if (to_save && !save_answers_.empty()) return save_file_name(folder);
  if (!to_save && !open_answers_.empty()) {
    const QStringList names = open_file_names(folder);
    return names.isEmpty() ? QString() : names.front();
  }
  const QString filter = QObject::tr("Run settings (*.run-settings);;All files (*)");
  if (!to_save) return QFileDialog::getOpenFileName(&window_, QObject::tr("Open Run Settings"), folder, filter);
  QString name = QFileDialog::getSaveFileName(&window_, QObject::tr("Save Run Settings"), folder, filter);
  // "week1" becomes "week1.run-settings"; the empty name of a Cancel stays empty.
  if (!name.isEmpty() && !name.endsWith(".run-settings")) name += ".run-settings";
  return name;
}

QString FileDialogs::existing_folder(const QString& caption, const QString& folder) {
  last_start_folder_ = folder;
  if (!folder_answers_.empty()) {
    QString chosen = folder_answers_.front();
    folder_answers_.pop_front();
    return chosen;
  }
  return QFileDialog::getExistingDirectory(&window_, caption, folder);
}

}  // namespace brixtel
