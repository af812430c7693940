// English inflected forms: WordNet's exception lists (verb.exc, noun.exc,
// adj.exc, adv.exc: made for make, children for child) and, for the words its
// indexes list as nouns, verbs or adjectives, the regular rules
// (forms/EnglishRules.h) wherever the exceptions give no form of that kind.
// A word that is itself a form (made, stops) is taken back to its lemmas,
// whose forms it then shares.
// The data is read from WordNet's folder (Debian's wordnet-base installs it
// in /usr/share/wordnet) when the source is made.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "scan/TextIds.h"
#include "scan/WordForms.h"

namespace brixtel {

class EnglishForms : public WordForms {
 public:
  // Reads the folder's index.* and *.exc files. Throws IoError when one is
  // missing or unreadable.
  explicit EnglishForms(const std::string& wordnet_folder);

  std::vector<std::string> forms_of(std::string_view word) const override;

  // The folder this build was configured with, where Debian keeps WordNet.
  static std::string default_folder();

 private:
  enum Kind { kNoun, kVerb, kAdjective, kAdverb, kKinds };
  struct KindData {
    std::unordered_map<std::string, std::vector<std::string>> irregular;  // lemma -> forms
    std::unordered_map<std::string, std::vector<std::string>> irregular_of;  // form -> lemmas
  };
  // Whether the index of kind lists word.
  bool is_lemma(Kind kind, std::string_view word) const;
  // The lemma's forms of one kind, itself not included.
  std::vector<std::string> kind_forms(Kind kind, const std::string& lemma) const;
  // The lemmas of one kind that word is the lemma or a form of.
  std::vector<std::string> kind_lemmas(Kind kind, const std::string& word) const;

  KindData kinds_[kKinds];
  // The single words the indexes list, with a bit for each kind that lists them.
  TextIds lemmas_;
  std::vector<uint8_t> lemma_kinds_;
};

}  // namespace brixtel
