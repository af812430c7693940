// Makers of the controls the window and its dialogs are built from: each
// control gets its documented name as objectName, so tests find it by name.
#pragma once

#include <QString>
#include <string>

class QCheckBox;
class QDialog;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace brixtel {

QLineEdit* make_edit(const char* name, const std::string& text, QWidget* parent);
// Lets edit take digits only (with_minus: and one leading minus), so the text
// shown is always the number used. Text set by the program is not checked.
void accept_digits_only(QLineEdit& edit, bool with_minus = false);
QCheckBox* make_check(const char* name, const QString& caption, bool checked, QWidget* parent);
QRadioButton* make_radio(const char* name, const QString& caption, QWidget* parent);

// The buttons CopyOK "OK" (accepts the dialog) and CopyCancel "Cancel"
// (rejects it), side by side.
QWidget* make_ok_cancel(QDialog& dialog);

}  // namespace brixtel
