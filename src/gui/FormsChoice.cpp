/*
 * Builds the drop-down list and translates between its three items and the forms setting, which
 * travels as each item's data rather than its caption.
 */
#include "gui/FormsChoice.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>

namespace brixtel {

namespace {
constexpr int kCaptionGap = 6;
constexpr int kOff = 0;
constexpr int kEnglish = 1;
}  // namespace

QComboBox* make_forms_choice(QWidget* area, int left, int top) {
  auto* choice = new QComboBox(area);
  choice->setObjectName("Inflected_Forms");
  // The items must be added in the order of kOff, kEnglish and kLemmaListItem, since choose_forms
  // selects by index. The lemma item has empty data until choose_forms gives it a path, so until
  // then chosen_forms reads it as off.
  choice->addItem(QObject::tr("off"), QString());
  choice->addItem(QObject::tr("English"), QStringLiteral("en"));
  choice->addItem(QObject::tr("Lemma list…"), QString());
  choice->adjustSize();
  auto* caption = new QLabel(QObject::tr("Forms"), area);
  caption->setObjectName("Inflected_Forms_Label");
  caption->setBuddy(choice);
  caption->adjustSize();
  caption->move(left, top);
  choice->move(left + caption->width() + kCaptionGap, top + (caption->height() - choice->height()) / 2);
  return choice;
}

QString chosen_forms(const QComboBox& choice) { return choice.currentData().toString(); }

void choose_forms(QComboBox& choice, const QString& forms) {
  if (forms.isEmpty()) {
    choice.setCurrentIndex(kOff);
  } else if (forms == QStringLiteral("en")) {
    choice.setCurrentIndex(kEnglish);
  } else {
    // Only this branch writes the item; a later switch to off or English leaves the file name and
    // path in place.
    choice.setItemText(kLemmaListItem, QFileInfo(forms).fileName());
    choice.setItemData(kLemmaListItem, forms);
    choice.setCurrentIndex(kLemmaListItem);
  }
}

}  // namespace brixtel
