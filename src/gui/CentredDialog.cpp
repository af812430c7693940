/*
 * Centres a window by its frame, title bar included, because move() places the frame's corner
 * rather than the content's.
 */
#include "gui/CentredDialog.h"

#include <QScreen>

namespace brixtel {

void centre_on_screen(QWidget& widget) {
  const QScreen* screen = widget.screen();
  if (screen == nullptr) return;
  QRect frame = widget.frameGeometry();
  frame.moveCenter(screen->availableGeometry().center());
  widget.move(frame.topLeft());
}

void CentredDialog::showEvent(QShowEvent* event) {
  centre_on_screen(*this);
  QDialog::showEvent(event);
}

}  // namespace brixtel
