/*
 * Reads, lower-cases and measures list text as bytes or as UTF-8, a choice fixed at construction
 * by whether a UnicodeForm is made. The letter tests know ASCII letters only in lower case, so
 * text has to go through lower before it is measured. letter_before finds where a character starts
 * and leaves the verdict to letter_at, which keeps the two directions in agreement.
 */
#include "tools/ListText.h"

#include <unicode/utf8.h>

#include "io/Text.h"
#include "io/TextFile.h"
#include "scan/EntryPattern.h"

namespace brixtel {

ListText::ListText(const G_VALID_CHARS_TYPE& G_VALID_CHARS, const TextReading& reading)
    : G_VALID_CHARS_(&G_VALID_CHARS),
      reading_(reading),
      form_(reading.unicode ? std::make_unique<UnicodeForm>(G_VALID_CHARS) : nullptr) {}

std::vector<std::string> ListText::read_lines(const std::string& path) const {
  return read_text_lines(path, LineEnds::kList, reading_);
}

std::string ListText::lower(std::string_view text) const {
  std::string out;
  // A gap written "…" stays a gap, which the form would read as a full stop.
  if (form_ && may_be_pattern(text) && form_->apply(with_ascii_gaps(text), out)) return out;
  if (form_ && form_->apply(text, out)) return out;
  return to_lower(text);
}

size_t ListText::letter_at(std::string_view text, size_t pos) const {
  const char c = text[pos];
  if (c >= 'a' && c <= 'z') return 1;
  if (!unicode() || static_cast<unsigned char>(c) < 0x80) return 0;
  UChar32 code = 0;
  auto i = static_cast<int32_t>(pos);
  // U8_NEXT moves i past the character and gives a negative code for ill-formed bytes; "é" (C3 A9)
  // at pos 3 leaves i at 5, a length of 2.
  U8_NEXT(reinterpret_cast<const uint8_t*>(text.data()), i, static_cast<int32_t>(text.size()), code);
  if (code < 0 || G_VALID_CHARS_->class_of(static_cast<char32_t>(code)) != 2) return 0;
  return static_cast<size_t>(i) - pos;
}

// Needs an end of at least 1: at 0 the subtraction would wrap around.
size_t ListText::letter_before(std::string_view text, size_t end) const {
  size_t start = end - 1;
  // In UTF-8, back over continuation bytes (10xxxxxx) to the character's first byte.
  if (unicode())
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
  const size_t length = letter_at(text, start);
  return start + length == end ? length : 0;
}

}  // namespace brixtel
