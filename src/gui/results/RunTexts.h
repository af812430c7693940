// The input files of a run as the run read them (decoded when it read
// Unicode text), for the hits in context and the file viewer. The last few
// files read are kept, as the hits of a type come file by file.
#pragma once

#include <QString>
#include <list>
#include <string>
#include <string_view>
#include <utility>

#include "io/TextDecoding.h"

namespace brixtel {

class RunTexts {
 public:
  // Forgets the texts read; files are read as `reading` says from now on.
  void reset(const TextReading& reading);
  bool unicode() const { return reading_.unicode; }

  // The text of input file `path`. Throws IoError. The reference holds until
  // the next call.
  const std::string& text(const std::string& path);

  // A piece of such a text for the window.
  QString shown(std::string_view text) const;

 private:
  static constexpr size_t kKept = 8;
  TextReading reading_;
  std::list<std::pair<std::string, std::string>> texts_;  // path and text, the latest first
};

}  // namespace brixtel
