// The sequences an entry's words make with their inflected forms: for "make
// a decision", "made a decision", "makes a decisions"... every choice of a
// form (or the word itself) for each word, the entry itself left out. The
// search set adds them as keys of their own; the forms tool writes them as
// members. Forms of a word are asked once and kept.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <functional>
#include <unordered_map>
#include <vector>

#include "scan/WordForms.h"

namespace brixtel {

class FormSequences {
 public:
  // At most this many sequences an entry: ten words of five forms each would
  // otherwise make ten million, while the three words of a German noun
  // phrase make a few hundred.
  static constexpr size_t kMaxPerEntry = 256;

  // The source must outlive the object.
  explicit FormSequences(const WordForms& forms) : forms_(forms) {}

  // The sequences of words (words joined by single blanks), the first word's
  // forms varying fastest. At most kMaxPerEntry; capped() tells whether this
  // entry made more, which were left out.
  std::vector<std::string> of(std::string_view words);
  bool capped() const { return capped_; }

 private:
  const std::vector<std::string>& forms_of(std::string_view word);

  struct TextHasher {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
  };
  const WordForms& forms_;
  // word -> itself and its forms
  std::unordered_map<std::string, std::vector<std::string>, TextHasher, std::equal_to<>> known_;
  bool capped_ = false;
};

// The log line for entries that made more than kMaxPerEntry sequences.
std::string capped_forms_note(int32_t entries, std::string_view first);

}  // namespace brixtel
