// A list entry read the way input text is read: its text split into words by
// the tokenizer of the run (classes, dialect, "Ignore '<>'", Unicode text) and
// joined by single blanks, as the line matcher joins the tokens of a
// candidate. The search set, the list loader and updater, the list checks and
// the list tools share it, so that they agree on an entry's words: "don't
// know" reads as "don t know", which is what a text holding it gives.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "core/RunSettings.h"
#include "scan/CharClasses.h"
#include "scan/Tokenizer.h"
#include "scan/Tokens.h"
#include "scan/UnicodeForm.h"

namespace brixtel {

// The line without the family total an update writes before a head line
// (digits and the character after them) and without a count after a blank
// (digits, a sign before them allowed), as the list loader reads it.
std::string_view without_counts(std::string_view line);

class EntryWords {
 public:
  // The table must outlive the reader; with its Unicode text on, entries are
  // read in their UnicodeForm. sentences: "Within sentences", where a
  // sentence mark is a full-stop token, as in text.
  EntryWords(const G_VALID_CHARS_TYPE& G_VALID_CHARS, Dialect dialect, bool ignore_angle, bool sentences = false);

  // The entry of a list line, lower-cased (with Unicode text, in its
  // UnicodeForm): the line without a family total before it and a count
  // after it, split into words, from the first to the last word that is
  // neither empty nor a full stop. Returns the entry as spelled in the line, from the first byte of
  // its first word to the last of its last, and puts its words in words();
  // empty when it has none. Valid until the next call.
  std::string_view entry_of(std::string_view line);
  // The line as entry_of reads it before splitting it: lower-cased (or in
  // its UnicodeForm), without a family total and a count. Valid until the
  // next call.
  std::string_view entry_text(std::string_view line);
  // Whether lines are taken in their UnicodeForm.
  bool forms_lines() const { return form_ != nullptr; }
  // The words of the entry read last, or of text, joined by single blanks;
  // valid until the next call. Text is lower-cased by the tokenizer, as
  // input lines are.
  std::string_view words() const { return words_; }
  std::string_view words(std::string_view text);
  // The tokens of the text split last, without the empty ones entry_of
  // leaves out.
  const Tokens& tokens() const { return tokens_; }

 private:
  // Joins tokens_[first, last) into words_, keeping only those.
  void join(size_t first, size_t last);

  const G_VALID_CHARS_TYPE& G_VALID_CHARS_;
  Tokenizer tokenizer_;
  Tokens tokens_;
  std::string words_;
  std::unique_ptr<UnicodeForm> form_;  // with Unicode text on
  std::string formed_;
  std::string entry_;
};

}  // namespace brixtel
