// A source of inflected forms: for a word as lists and text compare it
// (lower-cased), the other forms of the same lemma (made, makes, making for
// make). The English rules with WordNet's exceptions and a user's lemma list
// implement it (src/forms); the search set and the forms tool ask it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brixtel {

class WordForms {
 public:
  virtual ~WordForms() = default;
  // The forms of word other than word itself, each once, in a stable order;
  // empty for a word the source does not know.
  virtual std::vector<std::string> forms_of(std::string_view word) const = 0;
};

}  // namespace brixtel
