// Inflected forms from a Hunspell dictionary installed from Debian
// (hunspell-de-de, hunspell-fr, ...): the forms of a word are the words its
// stems make with the dictionary's suffix rules (Gefühle, Gefühls for
// Gefühl). Prefixes, which change a word's meaning, are left out. Words are
// looked up as text compares them (lower-cased) and with a capital first
// letter, as nouns of some languages are listed.
#pragma once

#include <memory>
#include <string>

#include "scan/WordForms.h"

class Hunspell;

namespace brixtel {

class HunspellForms : public WordForms {
 public:
  // The dictionary of language ("de", "fr", "pt_BR", ...) in folder. Throws
  // IoError when none is installed, naming the package that brings it.
  HunspellForms(const std::string& language, const std::string& folder = default_folder());
  ~HunspellForms() override;

  std::vector<std::string> forms_of(std::string_view word) const override;

  // A "hunspell" folder beside the program, else where Debian installs the
  // dictionaries.
  static std::string default_folder();
  // Whether name reads as a language code of two or three letters, with an
  // optional region ("de", "pt_BR").
  static bool language_code(const std::string& name);

 private:
  // UTF-8 to the dictionary's encoding and back.
  std::string to_dictionary(std::string_view utf8) const;
  std::string from_dictionary(const std::string& text) const;

  std::unique_ptr<Hunspell> speller_;
  std::string encoding_;  // the dictionary's, as its affix file names it
};

}  // namespace brixtel
