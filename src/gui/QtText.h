// Conversions between the engine's 8-bit texts and Qt strings. File names and
// pane texts use the local 8-bit encoding, so a name typed, dropped or chosen
// in a dialog reaches the engine as the file system spells it.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace brixtel {

inline QString from_bytes(std::string_view text) {
  return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string to_bytes(const QString& text) { return text.toLocal8Bit().toStdString(); }

}  // namespace brixtel
