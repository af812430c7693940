// "Inflected forms", chosen in a list in "Settings": off, English, or a
// lemma list file the user picks; what a run's RunSettings::forms says.
#pragma once

#include <QString>

class QComboBox;
class QWidget;

namespace brixtel {

// The list "Inflected_Forms" (off chosen) after its caption "Forms" inside
// area, the caption's top left at left, top.
QComboBox* make_forms_choice(QWidget* area, int left, int top);

// RunSettings::forms of the choice: "", "en" or the lemma list's path.
QString chosen_forms(const QComboBox& choice);
// Shows forms as the choice made; a lemma list becomes the list's last item.
void choose_forms(QComboBox& choice, const QString& forms);
// The item that asks for a lemma list file, and then names it.
inline constexpr int kLemmaListItem = 2;

}  // namespace brixtel
