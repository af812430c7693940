/*
 * Makes the sequences that arise when words of an entry are swapped for their inflected forms, up
 * to kMaxPerEntry. Each distinct word's choices are gathered once and kept for later entries.
 * start must come before next, which puts one sequence at a time in sequence_ and its hash in
 * hash_, overwriting the last. shape_of measures the same sequences without making them, but
 * shares words_of_ with start, so it must not be called in the middle of a start and next loop.
 */
#include "scan/FormSequences.h"

#include <algorithm>

#include "scan/TextHash.h"

namespace brixtel {

uint32_t FormSequences::choices_of(std::string_view word) {
  const auto [id, added] = words_.add(word);
  // A word's id is used as its index in choices_of_word_, so exactly one entry is pushed for each
  // new word.
  if (!added) return id;
  Choices choices{static_cast<uint32_t>(choices_.size()), 0, 0};
  const auto add_choice = [&](std::string_view text) {
    choices_.push_back(Choice{hash_text(0, text), static_cast<uint32_t>(choice_bytes_.size()),
                              static_cast<uint32_t>(text.size())});
    choice_bytes_.append(text);
  };
  // The word itself comes first, which is why a pick of 0 everywhere means the unchanged entry.
  add_choice(word);
  for (const std::string& form : forms_.forms_of(word)) add_choice(form);
  choices.count = static_cast<uint32_t>(choices_.size()) - choices.first;
  std::vector<std::string_view> sorted;
  for (uint32_t c = choices.first; c < choices.first + choices.count; ++c) sorted.push_back(text_of(choices_[c]));
  // Sorting makes the key independent of which form was written: take with the form took, and took
  // with the form take, both give "take\ntook\n" and so the same set.
  std::sort(sorted.begin(), sorted.end());
  set_key_.clear();
  for (const std::string_view text : sorted) set_key_.append(text).push_back('\n');
  choices.set = sets_.add(set_key_).first;
  choices_of_word_.push_back(choices);
  return id;
}

void FormSequences::split(std::string_view words) {
  words_of_.clear();
  for (size_t i = 0; i < words.size();) {
    const size_t end = std::min(words.find(' ', i), words.size());
    if (end > i) words_of_.push_back(choices_of_word_[choices_of(words.substr(i, end - i))]);
    i = end + 1;
  }
}

void FormSequences::start(std::string_view words) {
  split(words);
  pick_.assign(words_of_.size(), 0);
  made_ = 0;
  capped_ = false;
}

bool FormSequences::next() {
  // Counting through the choices like digits; all zeros, the entry itself, is passed over.
  size_t i = 0;
  while (i < pick_.size() && ++pick_[i] == words_of_[i].count) pick_[i++] = 0;
  // Every place has wrapped round to 0. For two words with 2 and 3 choices the picks run 10, 01,
  // 11, 02, 12, five in all.
  if (i == pick_.size()) return false;
  // Tested after the step forward, so capped_ is set only when a sequence beyond the cap exists,
  // not when the count just reaches it.
  if (made_ == kMaxPerEntry) {
    capped_ = true;
    return false;
  }
  ++made_;
  sequence_.clear();
  for (size_t w = 0; w < words_of_.size(); ++w) {
    const Choice& choice = choices_[words_of_[w].first + pick_[w]];
    const std::string_view text = text_of(choice);
    if (w == 0) {
      hash_ = choice.hash;
    } else {
      sequence_.push_back(' ');
      // The hash takes in the blank as well as the word. A choice too long for the table of powers
      // is hashed byte by byte instead.
      hash_ = text.size() < kHashPowers.size() ? hash_join(hash_, choice.hash, text.size())
                                               : hash_text(hash_byte(hash_, ' '), text);
    }
    sequence_ += text;
  }
  return true;
}

std::vector<std::string> FormSequences::of(std::string_view words) {
  std::vector<std::string> out;
  start(words);
  while (next()) out.emplace_back(sequence_);
  return out;
}

FormSequences::Shape FormSequences::shape_of(std::string_view words) {
  split(words);
  Shape shape;
  if (words_of_.empty()) return shape;
  uint64_t sequences = 1;  // with the entry itself, until past the cap
  size_t longest = words_of_.size() - 1;  // the blanks, then the longest choice of each word
  for (const Choices& choices : words_of_) {
    // Limited at each step so that many words can't overflow the product; kMaxPerEntry + 2 is
    // still enough to tell that the cap is passed.
    sequences = std::min<uint64_t>(sequences * choices.count, kMaxPerEntry + 2);
    uint32_t length = 0;
    for (uint32_t c = choices.first; c < choices.first + choices.count; ++c) length = std::max(length, choices_[c].length);
    longest += length;
    shape.same_key.append(reinterpret_cast<const char*>(&choices.set), sizeof choices.set);
  }
  // A capped entry gets just the first sequences, which depend on the order of the choices, so
  // equal sets no longer mean equal sequences and the key is dropped.
  if (sequences > kMaxPerEntry + 1) shape.same_key.clear();
  shape.sequences = std::min<size_t>(static_cast<size_t>(sequences) - 1, kMaxPerEntry);
  // An upper bound: with take, takes, took and care, cares it is 5 sequences of at most 5 + 1 + 5
  // bytes, 55.
  shape.bytes = shape.sequences * longest;
  return shape;
}

std::string capped_forms_note(int32_t entries, std::string_view first) {
  const std::string cap = std::to_string(FormSequences::kMaxPerEntry);
  return std::to_string(entries) + " entries (such as \"" + std::string(first) + "\") make more than " + cap +
         " sequences of inflected forms; the first " + cap + " of each are taken";
}

}  // namespace brixtel
