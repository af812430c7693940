// English inflected forms: WordNet's exception lists (verb.exc, noun.exc,
// adj.exc, adv.exc: made for make, children for child) and, for the words its
// indexes list as nouns, verbs or adjectives, the regular rules
// (forms/EnglishRules.h) wherever the exceptions give no form of that kind.
// A word that is itself a form (made, stops) is taken back to its lemmas,
// whose forms it then shares.
// The data is read from WordNet's folder (Debian's wordnet-base installs it
// in /usr/share/wordnet; the Windows package beside the program) when the
// source is made.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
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

  // A "wordnet" folder beside the program (the Windows package's), else the
  // folder this build was configured with, where Debian keeps WordNet.
  static std::string default_folder();

 private:
  enum Kind { kNoun, kVerb, kAdjective, kAdverb, kKinds };
  using WordId = uint32_t;  // a number in words_
  // The exceptions of a word, of each kind: its forms as a lemma, and the
  // lemmas it is a form of, in the order of the lists.
  struct Exceptions {
    std::vector<WordId> forms[kKinds];
    std::vector<WordId> lemmas[kKinds];
  };
  bool is_lemma(Kind kind, WordId word) const { return word != TextIds::kNone && (lemma_kinds_[word] >> kind & 1u) != 0; }
  WordId add_word(std::string_view word);
  Exceptions& exceptions_of(WordId word);
  // The word's exceptions of a kind, empty for none.
  const std::vector<WordId>& irregular_forms(Kind kind, WordId word) const;
  const std::vector<WordId>& irregular_lemmas(Kind kind, WordId word) const;
  // The lemma's forms of one kind, itself not included.
  std::vector<std::string> kind_forms(Kind kind, WordId lemma) const;
  // The lemmas of one kind that word is the lemma or a form of; candidates
  // are the words its endings may have been added to, as the regular rules add them.
  std::vector<WordId> kind_lemmas(Kind kind, std::string_view word, WordId id,
                                  const std::vector<WordId>& candidates) const;

  // Every word of the indexes and the exception lists: a bit for each kind
  // whose index lists it, and for each kind whose exceptions list it as a lemma.
  TextIds words_;
  std::vector<uint8_t> lemma_kinds_;
  std::vector<uint8_t> exception_lemma_kinds_;
  std::vector<uint32_t> exceptions_at_;  // by word: its place in exceptions_, or TextIds::kNone
  std::vector<Exceptions> exceptions_;
};

}  // namespace brixtel
