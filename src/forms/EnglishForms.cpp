#include "forms/EnglishForms.h"

#include <algorithm>
#include <sstream>

#include "forms/EnglishRules.h"
#include "io/PathText.h"
#include "io/TextFile.h"

#ifndef BRIXTEL_WORDNET_DIR
#define BRIXTEL_WORDNET_DIR "/usr/share/wordnet"
#endif

namespace brixtel {
namespace {

constexpr const char* kKindNames[] = {"noun", "verb", "adj", "adv"};

bool ends_with(const std::string& word, std::string_view end) {
  return word.size() >= end.size() && std::string_view(word).substr(word.size() - end.size()) == end;
}

void add_once(std::vector<std::string>& out, const std::string& form, std::string_view word) {
  if (form != word && std::find(out.begin(), out.end(), form) == out.end()) out.push_back(form);
}

}  // namespace

std::string EnglishForms::default_folder() { return BRIXTEL_WORDNET_DIR; }

EnglishForms::EnglishForms(const std::string& wordnet_folder) {
  const std::filesystem::path folder = fs_path(wordnet_folder);
  for (int kind = 0; kind < kKinds; ++kind) {
    KindData& data = kinds_[kind];
    // An index line starts with its lemma; the licence at the top starts with blanks.
    for (const std::string& line : read_lines(path_text(folder / ("index." + std::string(kKindNames[kind]))), LineEnds::kLfOrCrLf)) {
      const std::string lemma = line.substr(0, line.find(' '));
      if (!english::plain_word(lemma)) continue;
      const uint32_t id = lemmas_.add(lemma).first;
      if (id == lemma_kinds_.size()) lemma_kinds_.push_back(0);
      lemma_kinds_[id] = static_cast<uint8_t>(lemma_kinds_[id] | (1u << kind));
    }
    // An exception line: the form, then the lemmas it is a form of.
    for (const std::string& line : read_lines(path_text(folder / (std::string(kKindNames[kind]) + ".exc")), LineEnds::kLfOrCrLf)) {
      std::istringstream fields(line);
      std::string form, lemma;
      fields >> form;
      if (!english::plain_word(form)) continue;
      while (fields >> lemma) {
        if (!english::plain_word(lemma)) continue;
        add_once(data.irregular[lemma], form, lemma);
        add_once(data.irregular_of[form], lemma, form);
      }
    }
  }
}

bool EnglishForms::is_lemma(Kind kind, std::string_view word) const {
  const uint32_t id = lemmas_.find(word);
  return id != TextIds::kNone && (lemma_kinds_[id] & (1u << kind)) != 0;
}

std::vector<std::string> EnglishForms::kind_forms(Kind kind, const std::string& lemma) const {
  const KindData& data = kinds_[kind];
  std::vector<std::string> out;
  const auto irregular = data.irregular.find(lemma);
  if (irregular != data.irregular.end()) out = irregular->second;
  if (!is_lemma(kind, lemma)) return out;
  const std::vector<std::string> listed = out;
  switch (kind) {
    case kNoun:
      // Nouns of one or two letters are mostly letters and symbols (a, as,
      // in), whose plural would turn function words into forms.
      if (listed.empty() && lemma.size() > 2) add_once(out, english::noun_plural(lemma), lemma);
      break;
    case kVerb: {
      // An exception of a kind stands for the rule of that kind: stopping
      // for "stoping", made for "maked", is for "bes". A past participle
      // alone (shown, proven) leaves the regular past (showed, proved).
      const auto third = [](const std::string& f) { return ends_with(f, "s") && !ends_with(f, "ss"); };
      const auto present = [](const std::string& f) { return ends_with(f, "ing"); };
      const auto participle = [](const std::string& f) {
        return ends_with(f, "en") || ends_with(f, "wn") || ends_with(f, "ne");
      };
      const auto has = [&](auto test) { return std::any_of(listed.begin(), listed.end(), test); };
      if (!has(third)) add_once(out, english::third_person(lemma), lemma);
      if (!has([&](const std::string& f) { return !third(f) && !present(f) && !participle(f); }))
        add_once(out, english::past(lemma), lemma);
      if (!has(present)) add_once(out, english::present_participle(lemma), lemma);
      break;
    }
    case kAdjective:
      if (listed.empty())
        for (const std::string& form : english::comparison(lemma)) add_once(out, form, lemma);
      break;
    default:
      break;
  }
  return out;
}

std::vector<std::string> EnglishForms::kind_lemmas(Kind kind, const std::string& word) const {
  // The endings the regular rules add, each with what it may have replaced.
  static constexpr std::pair<std::string_view, std::string_view> kEndings[] = {
      {"s", ""},   {"es", ""},  {"es", "e"}, {"ies", "y"}, {"ied", "y"}, {"ed", ""},
      {"ed", "e"}, {"ing", ""}, {"ing", "e"}, {"ying", "ie"}, {"er", ""},  {"er", "e"},
      {"est", ""}, {"est", "e"}, {"ier", "y"}, {"iest", "y"}};
  const KindData& data = kinds_[kind];
  std::vector<std::string> lemmas;
  if (is_lemma(kind, word) || data.irregular.count(word)) lemmas.push_back(word);
  const auto irregular = data.irregular_of.find(word);
  if (irregular != data.irregular_of.end())
    for (const std::string& lemma : irregular->second) add_once(lemmas, lemma, "");
  for (const auto& [ending, replaced] : kEndings) {
    if (!ends_with(word, ending)) continue;
    std::string stem = word.substr(0, word.size() - ending.size());
    // A doubled consonant goes with the ending: stopped, bigger.
    for (int undouble = 0; undouble < 2; ++undouble) {
      const std::string lemma = stem + std::string(replaced);
      if (lemma != word && is_lemma(kind, lemma)) {
        const std::vector<std::string> forms = kind_forms(kind, lemma);
        if (std::find(forms.begin(), forms.end(), word) != forms.end()) add_once(lemmas, lemma, "");
      }
      if (stem.size() < 2 || stem.back() != stem[stem.size() - 2]) break;
      stem.pop_back();
    }
  }
  return lemmas;
}

std::vector<std::string> EnglishForms::forms_of(std::string_view word) const {
  std::vector<std::string> out;
  const std::string key(word);
  if (!english::plain_word(key)) return out;
  for (int kind = 0; kind < kKinds; ++kind) {
    for (const std::string& lemma : kind_lemmas(static_cast<Kind>(kind), key)) {
      add_once(out, lemma, key);
      for (const std::string& form : kind_forms(static_cast<Kind>(kind), lemma)) add_once(out, form, key);
    }
  }
  return out;
}

}  // namespace brixtel
