// A list entry read the way input text is read: its text split into words by
// the tokenizer of the run (classes, dialect, "Ignore '<>'", Unicode text) and
// joined by single blanks, as the line matcher joins the tokens of a
// candidate. The search set, the list loader and updater, the list checks and
// the list tools share it, so that they agree on an entry's words: "don't
// know" reads as "don t know", which is what a text holding it gives.
#pragma once

#include <string>
#include <string_view>

#include "core/RunSettings.h"
#include "scan/CharClasses.h"
#include "scan/Tokenizer.h"
#include "scan/Tokens.h"

namespace brixtel {

class EntryWords {
 public:
  // The table must outlive the reader.
  EntryWords(const G_VALID_CHARS_TYPE& G_VALID_CHARS, Dialect dialect, bool ignore_angle);

  // The words of text joined by single blanks; valid until the next call.
  // Text is lower-cased by the tokenizer, as input lines are.
  std::string_view words(std::string_view text);
  // The tokens of the text split last.
  const Tokens& tokens() const { return tokens_; }

 private:
  Tokenizer tokenizer_;
  Tokens tokens_;
  std::string words_;
};

}  // namespace brixtel
