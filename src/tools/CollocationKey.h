// The collocation key of the list tools: the letters and spaces of a line
// between its first and last letter, and the byte order in which the tools
// keep sets of keys (the user list of the move/copy command, the seen keys of
// duplicate removal).
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "tools/ListText.h"

namespace brixtel {

// The part of S from its first to its last letter "a" to "z" (with Unicode
// text, a letter of any script), keeping only letters and the space; empty
// when S holds no letter. Callers lower-case S first: "A" to "Z" are not
// letters here.
std::string GETCOLLOCATION(std::string_view S, const ListText& text = ListText());

// The key of a list line for the list tools: a pattern entry's text as
// written ("take * into account", see EntryPattern), else GETCOLLOCATION's.
// Callers lower-case S first.
std::string entry_key(std::string_view S, const ListText& text = ListText());

// Byte-by-byte order of two keys (unsigned bytes, no case folding):
// negative, zero or positive.
int32_t FINDCOLLO(std::string_view DATA1, std::string_view DATA2);

struct ColloOrder {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return FINDCOLLO(a, b) < 0; }
};

using ColloKeySet = std::set<std::string, ColloOrder>;

}  // namespace brixtel
