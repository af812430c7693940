// Conversions between the engine's 8-bit texts and Qt strings. File names and
// pane texts use the local 8-bit encoding, so a name typed, dropped or chosen
// in a dialog reaches the engine as the file system spells it; on Windows,
// where the engine's names are UTF-8, UTF-8.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace brixtel {

#ifdef _WIN32
inline QString from_bytes(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string to_bytes(const QString& text) { return text.toUtf8().toStdString(); }
#else
inline QString from_bytes(std::string_view text) {
  return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

inline std::string to_bytes(const QString& text) { return text.toLocal8Bit().toStdString(); }
#endif

}  // namespace brixtel
