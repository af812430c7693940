// Phase one of the line matcher: a lower-cased input line becomes word tokens
// by the character classes of G_VALID_CHARS, with the scanner actions of the
// chosen dialect and the "Ignore '<>'" setting. Used by PROCESS_FILE.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/RunSettings.h"
#include "core/Constants.h"
#include "scan/CharClasses.h"
#include "scan/Tokens.h"

namespace brixtel {

class Tokenizer {
 public:
  // The table must outlive the tokenizer.
  Tokenizer(const G_VALID_CHARS_TYPE& G_VALID_CHARS, Dialect dialect, bool ignore_angle);

  // Replaces out with the tokens of line, as if a blank were appended to it.
  // Returns the number of words recorded (a full-stop token and the word it
  // closes count once). An empty line gives no token and counts nothing.
  int32_t split(std::string_view line, Tokens& out);

 private:
  enum class Action : uint8_t {
    kNone,           // dropped
    kDigit,          // appended only to a word that starts with a letter
    kAppend,         // appended to the word
    kSeparate,       // ends a word that is not blank
    kClose,          // ends the word, even an empty one
    kCloseWithStop,  // ends the word, even an empty one, and adds a full-stop token
    kSkipTag,        // dropped with everything up to the next ">"
  };
  static Action action_of(uint8_t cls, Dialect dialect, bool ignore_angle);

  void append(char c);
  void close_word(Tokens& out);

  const G_VALID_CHARS_TYPE& G_VALID_CHARS_;
  std::array<Action, 256> actions_{};  // by byte of the line before lower-casing
  std::string line_;                   // the line being split, lower-cased, with its blank
  int32_t words_ = 0;
  // WRD, the word being built: at most MAX_WRD_LENGTH bytes, the rest dropped.
  std::array<char, MAX_WRD_LENGTH> wrd_{};
  size_t wrd_length_ = 0;
  uint64_t wrd_hash_ = 0;     // TextHash of WRD as it stands
  bool wrd_visible_ = false;  // some byte above 32: not blank once trimmed
};

}  // namespace brixtel
