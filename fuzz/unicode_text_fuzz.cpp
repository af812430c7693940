// Decoding and the compared form of Unicode text: the first byte picks the
// encoding, the rest are the file's bytes. The decoded text must be valid
// UTF-8 with its invalid sequences counted, and each of its lines must keep a
// valid form that a second pass leaves as it is (lists written back in that
// form are read through it again), formed alike a character at a time and as
// a whole line, with cuts between characters.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <unicode/utf8.h>

#include "io/Text.h"
#include "io/TextDecoding.h"
#include "io/TextFile.h"
#include "scan/CharClasses.h"
#include "scan/UnicodeForm.h"

using namespace brixtel;

namespace {

bool valid_utf8(std::string_view text) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const auto length = static_cast<int32_t>(text.size());
  for (int32_t i = 0; i < length;) {
    UChar32 c = 0;
    U8_NEXT(bytes, i, length, c);
    if (c < 0) return false;
  }
  return true;
}

const std::string kBeyond = " \U0001F600";

// The text as runs compare it: its UnicodeForm, or ASCII lower-cased.
std::string form_of(UnicodeForm& form, std::string_view text) {
  std::string out;
  return form.apply(text, out) ? out : to_lower(text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  static const G_VALID_CHARS_TYPE table;
  static UnicodeForm form(table);
  const Encoding encoding = static_cast<Encoding>(data[0] % 4);
  const DecodedText decoded = decode_text(std::string(reinterpret_cast<const char*>(data) + 1, size - 1), encoding);
  if (!valid_utf8(decoded.text)) __builtin_trap();
  if ((decoded.invalid == 0) != (decoded.first_invalid_line == 0)) __builtin_trap();

  for (const std::string& line : split_lines(decoded.text, LineEnds::kAnyWithCr)) {
    const std::string once = form_of(form, line);
    if (!valid_utf8(once)) __builtin_trap();
    if (form_of(form, once) != once) __builtin_trap();
    // A character beyond the first plane, which no case, normal form or mark
    // changes, sends the line through ICU whole: the form a character at a
    // time, where the line allows it, must be the same.
    if (form_of(form, line + kBeyond) != once + kBeyond) __builtin_trap();
    for (size_t cap = 0; cap < once.size(); ++cap) {
      const size_t cut = utf8_fit(once, cap);
      if (cut > cap || cap - cut >= U8_MAX_LENGTH || U8_IS_TRAIL(once[cut])) __builtin_trap();
    }
    (void)display_width(once);
  }
  return 0;
}
