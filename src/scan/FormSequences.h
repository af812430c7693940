// The sequences an entry's words make with their inflected forms: for "make
// a decision", "made a decision", "makes a decisions"... every choice of a
// form (or the word itself) for each word, the entry itself left out. The
// search set adds them as keys of their own; the forms tool writes them as
// members. Forms of a word are asked once and kept, with their TextHash
// hashes, so that a sequence is made in one buffer and hashed from its words.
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

  // Walks the sequences of words (words joined by single blanks), the first
  // word's forms varying fastest: start(words), then next() until it is
  // false. At most kMaxPerEntry; capped() tells, once next() is false,
  // whether this entry made more, which were left out.
  void start(std::string_view words);
  bool next();
  // The sequence next() made and its TextHash hash; valid until the next call.
  std::string_view sequence() const { return sequence_; }
  uint64_t hash() const { return hash_; }
  bool capped() const { return capped_; }

  // All sequences of words at once.
  std::vector<std::string> of(std::string_view words);

  // A key shared by the entries whose words have, word by word, the same
  // forms (make and made, when each is a form of the other): they make the
  // same sequences, in another order. Empty when words makes more than
  // kMaxPerEntry, whose first sequences depend on that order.
  std::string same_sequences_key(std::string_view words);

 private:
  // A word, its forms after it, their hashes, and the number of the set
  // they make (equal for the words of one lemma).
  struct Choices {
    std::vector<std::string> texts;
    std::vector<uint64_t> hashes;
    uint32_t set = 0;
  };
  const Choices& choices_of(std::string_view word);
  // Sets choices_ to the choices of each word of words.
  void split(std::string_view words);

  struct TextHasher {
    using is_transparent = void;
    size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
  };
  const WordForms& forms_;
  std::unordered_map<std::string, Choices, TextHasher, std::equal_to<>> known_;
  std::unordered_map<std::string, uint32_t> sets_;  // the sorted forms of a set, joined by newlines
  // The walk: each word's choices, which one is taken, the sequences made.
  std::vector<const Choices*> choices_;
  std::vector<size_t> pick_;
  size_t made_ = 0;
  std::string sequence_;
  uint64_t hash_ = 0;
  bool capped_ = false;
};

// The log line for entries that made more than kMaxPerEntry sequences.
std::string capped_forms_note(int32_t entries, std::string_view first);

}  // namespace brixtel
