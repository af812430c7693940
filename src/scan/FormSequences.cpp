#include "scan/FormSequences.h"

#include <algorithm>

#include "scan/TextHash.h"

namespace brixtel {

const FormSequences::Choices& FormSequences::choices_of(std::string_view word) {
  auto known = known_.find(word);
  if (known == known_.end()) {
    Choices choices;
    choices.texts.emplace_back(word);
    for (std::string& form : forms_.forms_of(word)) choices.texts.push_back(std::move(form));
    for (const std::string& text : choices.texts) choices.hashes.push_back(hash_text(0, text));
    std::vector<std::string> sorted = choices.texts;
    std::sort(sorted.begin(), sorted.end());
    std::string set;
    for (const std::string& text : sorted) set.append(text).push_back('\n');
    choices.set = sets_.emplace(std::move(set), static_cast<uint32_t>(sets_.size())).first->second;
    known = known_.emplace(std::string(word), std::move(choices)).first;
  }
  return known->second;
}

void FormSequences::split(std::string_view words) {
  choices_.clear();
  for (size_t i = 0; i < words.size();) {
    const size_t end = std::min(words.find(' ', i), words.size());
    if (end > i) choices_.push_back(&choices_of(words.substr(i, end - i)));
    i = end + 1;
  }
}

void FormSequences::start(std::string_view words) {
  split(words);
  pick_.assign(choices_.size(), 0);
  made_ = 0;
  capped_ = false;
}

bool FormSequences::next() {
  // Counting through the choices like digits; all zeros, the entry itself, is passed over.
  size_t i = 0;
  while (i < pick_.size() && ++pick_[i] == choices_[i]->texts.size()) pick_[i++] = 0;
  if (i == pick_.size()) return false;
  if (made_ == kMaxPerEntry) {
    capped_ = true;
    return false;
  }
  ++made_;
  sequence_.clear();
  for (size_t w = 0; w < choices_.size(); ++w) {
    const std::string& text = choices_[w]->texts[pick_[w]];
    const uint64_t hash = choices_[w]->hashes[pick_[w]];
    if (w == 0) {
      hash_ = hash;
    } else {
      sequence_.push_back(' ');
      hash_ = text.size() < kHashPowers.size() ? hash_join(hash_, hash, text.size())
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

std::string FormSequences::same_sequences_key(std::string_view words) {
  split(words);
  size_t sequences = 1;
  std::string key;
  for (const Choices* choices : choices_) {
    sequences *= choices->texts.size();
    if (sequences > kMaxPerEntry + 1) return {};
    key.append(reinterpret_cast<const char*>(&choices->set), sizeof choices->set);
  }
  return key;
}

std::string capped_forms_note(int32_t entries, std::string_view first) {
  const std::string cap = std::to_string(FormSequences::kMaxPerEntry);
  return std::to_string(entries) + " entries (such as \"" + std::string(first) + "\") make more than " + cap +
         " sequences of inflected forms; the first " + cap + " of each are taken";
}

}  // namespace brixtel
