// The form in which Unicode text is compared: lower-cased by the default
// case mapping, in NFC, with a few punctuation marks read as their ASCII
// counterparts, and runs of scripts written without spaces (Han, Hiragana,
// Katakana, Thai, Lao, Khmer, Myanmar) split into words by blanks. Input lines
// and list lines pass through the same form, so both compare alike.
// One object a thread: it keeps a word-boundary iterator.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include <unicode/umachine.h>
#include <unicode/uversion.h>

#include "scan/CharClasses.h"

U_NAMESPACE_BEGIN
class BreakIterator;
U_NAMESPACE_END

namespace brixtel {

class UnicodeForm {
 public:
  // The table must outlive the form.
  explicit UnicodeForm(const G_VALID_CHARS_TYPE& G_VALID_CHARS);
  ~UnicodeForm();
  UnicodeForm(const UnicodeForm&) = delete;
  UnicodeForm& operator=(const UnicodeForm&) = delete;

  // False for text of ASCII alone, which is left for the caller's own
  // lower-casing; otherwise puts the form of text (UTF-8) into out.
  // REQUIRES: out is not the storage of text.
  bool apply(std::string_view text, std::string& out);

  // The bytes of text whose form holds bytes begin to end (not included) of
  // text's form: found by forming beginnings of text, so it costs a few
  // passes over it and is meant for the few places a caller keeps.
  std::pair<size_t, size_t> original_span(std::string_view text, size_t begin, size_t end);

 private:
  // The form of one character of the Basic Multilingual Plane when it can be
  // formed alone: its lower case does not depend on its neighbours, and
  // every character of it is in NFC whatever comes before or after it and
  // belongs to no script that is segmented.
  struct Alone {
    enum State : uint8_t { kUnknown, kAlone, kNotAlone };
    State state = kUnknown;
    uint8_t length = 0;  // bytes of the form
    char bytes[6] = {};  // the form in UTF-8
  };
  const Alone& alone(uint32_t c);
  // Whether c, met after a segmented run, ends the run's last word by
  // itself (a blank, or a mark whose class separates or closes words), so
  // that no blank is put before it: a ":" after a run of Han is read as
  // after an English word, with no empty token before it.
  bool ends_words(UChar32 c) const;
  // apply() for text whose every character can be formed alone, a character
  // at a time, in UTF-8; false, with out undefined, for any other text.
  bool apply_alone(std::string_view text, std::string& out);

  const G_VALID_CHARS_TYPE& G_VALID_CHARS_;
  // By code point, in blocks of 256 made and filled from ICU as characters
  // are met: a form lives for one chunk of lines, which meets few blocks.
  std::array<std::unique_ptr<std::array<Alone, 256>>, 256> alone_;
  std::unique_ptr<icu::BreakIterator> words_;  // made at the first run that needs it
};

// The columns UTF-8 text takes in a monospaced editor: East Asian wide and
// full-width characters take two, combining marks and format characters
// none, every other character one. Invalid bytes take one each.
size_t display_width(std::string_view text);

// The length of the longest beginning of text that holds at most cap bytes
// and ends on a character boundary of UTF-8. Text of ASCII alone is cut at cap.
size_t utf8_fit(std::string_view text, size_t cap);

}  // namespace brixtel
