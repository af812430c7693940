// A base list as the move/copy command holds it: every non-blank line in its
// normalised form (collocation part, one space, count part), which the family
// parsing reads, and beside it the text a rewrite of the list keeps.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tools/ListText.h"

namespace brixtel {

// The normalised form of a line that is not a comment: lower-cased; the part
// from its first to its last letter "a" to "z"; one space; what follows the
// last letter without the blanks around it, or "0" when nothing does. A
// member (first character TAB, space or "*") gets one TAB in front, so it
// stays a member. Empty for a line without a letter. Normalising a
// normalised line gives it back unchanged.
// With Unicode text, letters of any script count and the line is lower-cased
// in its UnicodeForm.
std::optional<std::string> normalise_list_line(const std::string& line, const ListText& text = ListText());

struct NormalisedList {
  // BASELINES for the parser. A line without a letter stands here as an empty
  // line, which the parser passes over, so it belongs to no family.
  std::vector<std::string> parsed;
  // Line for line, what a rewrite writes: the normalised line (a head after
  // its family total, digits and a TAB, when it had one), a comment
  // unchanged, a line without a letter unchanged.
  std::vector<std::string> kept;

  // Removes the lines marked in taken (one mark a line) from both.
  void remove_taken(const std::vector<bool>& taken);
};

// Reads a list file, dropping the lines that are blank. Throws IoError.
NormalisedList read_normalised_list(const std::string& path, const ListText& text = ListText());

}  // namespace brixtel
