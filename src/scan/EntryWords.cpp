#include "scan/EntryWords.h"

namespace brixtel {

EntryWords::EntryWords(const G_VALID_CHARS_TYPE& G_VALID_CHARS, Dialect dialect, bool ignore_angle)
    : tokenizer_(G_VALID_CHARS, dialect, ignore_angle) {}

std::string_view EntryWords::words(std::string_view text) {
  tokenizer_.split(text, tokens_);
  words_.clear();
  for (size_t i = 0; i < tokens_.size(); ++i) {
    if (i > 0) words_.push_back(' ');
    words_.append(tokens_.text(i));
  }
  return words_;
}

}  // namespace brixtel
