// Inflected forms from a user's lemma list, a plain text file in either of
// the two forms researchers keep them in, mixed freely:
//   make -> makes, made, making      (a lemma and its forms, comma-separated)
//   made<TAB>make                    (a form and its lemma)
// Lines starting with "#" and blank lines are passed over. Every word of a
// lemma's group is a form of every other.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "scan/WordForms.h"

namespace brixtel {

class LemmaList : public WordForms {
 public:
  // lines: the file's lines, already lower-cased as list text is.
  explicit LemmaList(const std::vector<std::string>& lines);

  std::vector<std::string> forms_of(std::string_view word) const override;

  // The 1-based numbers of the lines that are in neither form.
  const std::vector<size_t>& bad_lines() const { return bad_lines_; }

 private:
  void add(const std::string& lemma, const std::string& form);

  std::unordered_map<std::string, std::vector<std::string>> forms_;  // lemma -> forms
  std::unordered_map<std::string, std::vector<std::string>> lemmas_;  // form -> lemmas
  std::vector<size_t> bad_lines_;
};

}  // namespace brixtel
