// Base of the two list-command dialogs: a modal dialog that opens centred on
// its screen, whatever window owns it.
#pragma once

#include <QDialog>

namespace brixtel {

class CentredDialog : public QDialog {
 public:
  using QDialog::QDialog;

 protected:
  void showEvent(QShowEvent* event) override;
};

// Moves a top-level widget to the centre of its screen's available area.
void centre_on_screen(QWidget& widget);

}  // namespace brixtel
