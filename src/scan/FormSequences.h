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
#include <vector>

#include "scan/TextIds.h"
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

  // What the sequences of words come to: how many (at most kMaxPerEntry),
  // how many bytes they take at most, and a key shared by the entries whose
  // words have, word by word, the same forms (make and made, when each is a
  // form of the other): they make the same sequences, in another order. The
  // key is empty when words makes more than kMaxPerEntry, whose first
  // sequences depend on that order.
  struct Shape {
    size_t sequences = 0;
    size_t bytes = 0;
    std::string same_key;
  };
  Shape shape_of(std::string_view words);

 private:
  // The choices of a word: the word, its forms after it (choices_[first],
  // count of them), and the number of the set they make (equal for the
  // words of one lemma).
  struct Choices {
    uint32_t first = 0;
    uint32_t count = 0;
    uint32_t set = 0;
  };
  struct Choice {
    uint64_t hash;  // TextHash
    uint32_t offset;  // in choice_bytes_
    uint32_t length;
  };
  uint32_t choices_of(std::string_view word);
  std::string_view text_of(const Choice& choice) const {
    return std::string_view(choice_bytes_).substr(choice.offset, choice.length);
  }
  // Sets words_of_ to the choices of each word of words.
  void split(std::string_view words);

  const WordForms& forms_;
  // Every word asked, by its number in words_; their choices, one buffer.
  TextIds words_;
  std::vector<Choices> choices_of_word_;
  std::vector<Choice> choices_;
  std::string choice_bytes_;
  TextIds sets_;  // the sorted choices of a set, joined by newlines
  std::string set_key_;
  // The walk: each word's choices, which one is taken, the sequences made.
  std::vector<Choices> words_of_;
  std::vector<uint32_t> pick_;
  size_t made_ = 0;
  std::string sequence_;
  uint64_t hash_ = 0;
  bool capped_ = false;
};

// The log line for entries that made more than kMaxPerEntry sequences.
std::string capped_forms_note(int32_t entries, std::string_view first);

}  // namespace brixtel
