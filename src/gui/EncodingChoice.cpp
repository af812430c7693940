/*
 * Places a captioned list of encodings by hand inside an area, ties it to a check box, and
 * translates between its entries and Encoding values. Each entry stores its enum value as data, so
 * reading and choosing do not depend on the order or the wording of the entries.
 */
#include "gui/EncodingChoice.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace brixtel {

namespace {
constexpr int kCaptionGap = 6;
}  // namespace

QComboBox* make_encoding_choice(QCheckBox& unicode, QWidget* area, int left, int top) {
  auto* choice = new QComboBox(area);
  choice->setObjectName("Text_Encoding");
  choice->setToolTip(QObject::tr("How Unicode text files are read; auto: a byte-order mark decides, "
                                 "else valid UTF-8, else Windows-1252"));
  // The first entry added to an empty QComboBox becomes the current one, which makes auto the
  // default.
  choice->addItem(QObject::tr("auto"), static_cast<int>(Encoding::kAuto));
  choice->addItem("UTF-8", static_cast<int>(Encoding::kUtf8));
  choice->addItem("UTF-16", static_cast<int>(Encoding::kUtf16));
  choice->addItem("Windows-1252", static_cast<int>(Encoding::kWindows1252));
  choice->adjustSize();
  auto* caption = new QLabel(QObject::tr("Encoding"), area);
  caption->setObjectName("Text_Encoding_Label");
  caption->setBuddy(choice);
  // Both controls need their final sizes before the moves: with a caption 16 high and a list 24
  // high, the list goes 4 above top.
  caption->adjustSize();
  caption->move(left, top);
  // The list's text on the caption's line.
  choice->move(left + caption->width() + kCaptionGap, top + (caption->height() - choice->height()) / 2);
  for (QWidget* control : {static_cast<QWidget*>(caption), static_cast<QWidget*>(choice)}) {
    // toggled reports only later changes, so the state at the start is copied here.
    control->setEnabled(unicode.isChecked());
    QObject::connect(&unicode, &QCheckBox::toggled, control, &QWidget::setEnabled);
  }
  return choice;
}

Encoding chosen_encoding(const QComboBox& choice) { return static_cast<Encoding>(choice.currentData().toInt()); }

void choose_encoding(QComboBox& choice, Encoding encoding) {
  choice.setCurrentIndex(choice.findData(static_cast<int>(encoding)));
}

}  // namespace brixtel
