#include "forms/LemmaList.h"

#include <algorithm>

namespace brixtel {
namespace {

std::string trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return std::string(text);
}

// One word: not empty and without blanks or commas inside.
bool one_word(const std::string& word) {
  return !word.empty() && word.find_first_of(" \t,") == std::string::npos;
}

void add_once(std::vector<std::string>& out, const std::string& word) {
  if (std::find(out.begin(), out.end(), word) == out.end()) out.push_back(word);
}

}  // namespace

LemmaList::LemmaList(const std::vector<std::string>& lines) {
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string line = trimmed(lines[i]);
    if (line.empty() || line[0] == '#') continue;
    const size_t arrow = line.find("->");
    const size_t tab = line.find('\t');
    bool good = false;
    if (arrow != std::string::npos) {
      const std::string lemma = trimmed(std::string_view(line).substr(0, arrow));
      good = one_word(lemma);
      std::string_view rest = std::string_view(line).substr(arrow + 2);
      std::vector<std::string> forms;
      while (good && !rest.empty()) {
        const size_t comma = std::min(rest.find(','), rest.size());
        const std::string form = trimmed(rest.substr(0, comma));
        good = one_word(form);
        forms.push_back(form);
        rest.remove_prefix(std::min(comma + 1, rest.size()));
      }
      good = good && !forms.empty();
      if (good)
        for (const std::string& form : forms) add(lemma, form);
    } else if (tab != std::string::npos) {
      const std::string form = trimmed(std::string_view(line).substr(0, tab));
      const std::string lemma = trimmed(std::string_view(line).substr(tab + 1));
      good = one_word(form) && one_word(lemma);
      if (good) add(lemma, form);
    }
    if (!good) bad_lines_.push_back(i + 1);
  }
}

void LemmaList::add(const std::string& lemma, const std::string& form) {
  if (form == lemma) return;
  add_once(forms_[lemma], form);
  add_once(lemmas_[form], lemma);
}

std::vector<std::string> LemmaList::forms_of(std::string_view word) const {
  const std::string key(word);
  std::vector<std::string> lemmas;
  if (forms_.count(key)) lemmas.push_back(key);
  if (const auto of = lemmas_.find(key); of != lemmas_.end())
    for (const std::string& lemma : of->second) add_once(lemmas, lemma);
  std::vector<std::string> out;
  for (const std::string& lemma : lemmas) {
    if (lemma != key) add_once(out, lemma);
    for (const std::string& form : forms_.at(lemma))
      if (form != key) add_once(out, form);
  }
  return out;
}

}  // namespace brixtel
