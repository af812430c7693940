// The collocation search set G_BASETREE: the letter span of every non-blank
// line of the active base lists, rebuilt at the start of every input file.
// It only answers whether a text is listed, by exact byte equality.
#pragma once

#include <string>
#include <string_view>

namespace brixtel {

class SearchSet {
 public:
  // Replaces the set with the entries of the given list files.
  // (Implementation and the exact parameter list belong to the scan module.)
  bool SEARCHBASETREE(std::string_view DATA1) const;
};

}  // namespace brixtel
