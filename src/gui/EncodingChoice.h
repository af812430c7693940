// The encoding of Unicode text, chosen in a list beside the "Unicode (UTF-8)
// text" check box: usable only while that box is ticked.
#pragma once

#include "io/TextDecoding.h"

class QCheckBox;
class QComboBox;
class QWidget;

namespace brixtel {

// The list "Text_Encoding" (auto, UTF-8, UTF-16, Windows-1252; auto chosen)
// after its caption "Encoding" inside area, the caption's top left at left,
// top; both enabled and disabled with unicode.
QComboBox* make_encoding_choice(QCheckBox& unicode, QWidget* area, int left, int top);

Encoding chosen_encoding(const QComboBox& choice);
// Shows encoding as the choice made.
void choose_encoding(QComboBox& choice, Encoding encoding);

}  // namespace brixtel
