/*
 * Makes edit fields, check boxes, radio buttons and an OK and Cancel row, with object names by
 * which findChild() can find them. Each control gets a Qt parent that deletes it, and placing it
 * is left to the caller.
 */
#include "gui/NamedControls.h"

#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include "gui/QtText.h"

namespace brixtel {

QLineEdit* make_edit(const char* name, const std::string& text, QWidget* parent) {
  auto* edit = new QLineEdit(from_bytes(text), parent);
  edit->setObjectName(name);
  return edit;
}

void accept_digits_only(QLineEdit& edit, bool with_minus) {
  // The validator matches the whole text, so no anchors are needed. An empty field passes, and so
  // does a lone "-" with with_minus, so whoever reads the text must expect both.
  const QRegularExpression pattern(with_minus ? "-?[0-9]*" : "[0-9]*");
  // setValidator() does not take ownership, so the field is made the validator's parent.
  edit.setValidator(new QRegularExpressionValidator(pattern, &edit));
}

QCheckBox* make_check(const char* name, const QString& caption, bool checked, QWidget* parent) {
  auto* box = new QCheckBox(caption, parent);
  box->setObjectName(name);
  box->setChecked(checked);
  return box;
}

QRadioButton* make_radio(const char* name, const QString& caption, QWidget* parent) {
  auto* radio = new QRadioButton(caption, parent);
  radio->setObjectName(name);
  return radio;
}

QWidget* make_ok_cancel(QDialog& dialog) {
  auto* row = new QWidget(&dialog);
  auto* layout = new QHBoxLayout(row);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* ok = new QPushButton("OK", row);
  ok->setObjectName("CopyOK");
  ok->setDefault(true);
  auto* cancel = new QPushButton("Cancel", row);
  cancel->setObjectName("CopyCancel");
  // Added first, so it pushes both buttons to the right.
  layout->addStretch();
  layout->addWidget(ok);
  layout->addWidget(cancel);
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  return row;
}

}  // namespace brixtel
