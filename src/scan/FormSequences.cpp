#include "scan/FormSequences.h"

namespace brixtel {

const std::vector<std::string>& FormSequences::forms_of(std::string_view word) {
  auto known = known_.find(word);
  if (known == known_.end()) {
    std::vector<std::string> choices{std::string(word)};
    for (std::string& form : forms_.forms_of(word)) choices.push_back(std::move(form));
    known = known_.emplace(std::string(word), std::move(choices)).first;
  }
  return known->second;
}

std::vector<std::string> FormSequences::of(std::string_view words) {
  capped_ = false;
  std::vector<const std::vector<std::string>*> choices;
  for (size_t i = 0; i < words.size();) {
    const size_t end = std::min(words.find(' ', i), words.size());
    if (end > i) choices.push_back(&forms_of(words.substr(i, end - i)));
    i = end + 1;
  }
  // Counting through the choices like digits; all zeros, the entry itself, is passed over.
  std::vector<std::string> out;
  std::vector<size_t> pick(choices.size(), 0);
  for (;;) {
    size_t i = 0;
    while (i < pick.size() && ++pick[i] == choices[i]->size()) pick[i++] = 0;
    if (i == pick.size()) break;
    if (out.size() == kMaxPerEntry) {
      capped_ = true;
      break;
    }
    std::string sequence;
    for (size_t w = 0; w < choices.size(); ++w) {
      if (w > 0) sequence.push_back(' ');
      sequence += (*choices[w])[pick[w]];
    }
    out.push_back(std::move(sequence));
  }
  return out;
}

std::string capped_forms_note(int32_t entries, std::string_view first) {
  const std::string cap = std::to_string(FormSequences::kMaxPerEntry);
  return std::to_string(entries) + " entries (such as \"" + std::string(first) + "\") make more than " + cap +
         " sequences of inflected forms; the first " + cap + " of each are taken";
}

}  // namespace brixtel
