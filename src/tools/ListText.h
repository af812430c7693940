// How the list tools read list text: as bytes whose letters are "a" to "z"
// (Unicode text off, the default), or decoded into UTF-8, each line in its
// UnicodeForm, with letters of every script. Owned by one tool run.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "io/TextDecoding.h"
#include "scan/CharClasses.h"
#include "scan/UnicodeForm.h"

namespace brixtel {

class ListText {
 public:
  ListText() = default;  // bytes, letters a to z
  // The table must outlive the object.
  ListText(const G_VALID_CHARS_TYPE& G_VALID_CHARS, const TextReading& reading);

  bool unicode() const { return form_ != nullptr; }
  // The lines of a list file (LF or CR LF, or lone CR). Throws IoError.
  std::vector<std::string> read_lines(const std::string& path) const;
  // The text lower-cased: A to Z, or its UnicodeForm.
  std::string lower(std::string_view text) const;
  // The byte length of the letter that starts at text[pos]; 0 when none is there.
  size_t letter_at(std::string_view text, size_t pos) const;
  // The byte length of the letter that ends just before text[end]; 0 when none.
  size_t letter_before(std::string_view text, size_t end) const;
  // The length of the longest beginning of text within cap bytes that cuts no character.
  size_t fit(std::string_view text, size_t cap) const {
    return unicode() ? utf8_fit(text, cap) : std::min(text.size(), cap);
  }

 private:
  const G_VALID_CHARS_TYPE* G_VALID_CHARS_ = nullptr;
  TextReading reading_;
  std::unique_ptr<UnicodeForm> form_;
};

}  // namespace brixtel
