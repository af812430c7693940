// The preparation of a base list's lines shared by loading and updating:
// reading the list without its blank lines, lower-cased, taking off the
// family total that an update writes at the start of a head line, and the
// collocation key a line's text is filed and looked up by.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "io/TextDecoding.h"
#include "io/TextFile.h"
#include "scan/CharClasses.h"

namespace brixtel {

// Every line of the list file that is not blank (codes up to 32 only),
// lower-cased (A to Z), in file order. With Unicode text on, the file is
// decoded and every line is taken in its UnicodeForm instead. Lines end at
// LF or CR LF, or in a file of lone CR line ends (as old Mac editors wrote
// them) at each CR, which lone_cr_ends, when given, tells. With numbers,
// the line number in the file (from 1) of each line kept is put there; with
// written, each line kept as the file holds it (decoded, not lower-cased).
// Throws IoError on a read error.
std::vector<std::string> read_list_lines(const std::string& path, const G_VALID_CHARS_TYPE& G_VALID_CHARS,
                                         const TextReading& reading, std::vector<int32_t>* numbers = nullptr,
                                         std::vector<std::string>* written = nullptr, bool* lone_cr_ends = nullptr);

// When the line begins with decimal digits, removes them and the one character
// after them and returns their value; 0 when there are none or when the value
// does not fit 64 bits, which too_large, when given, tells.
int64_t take_family_total(std::string& line, bool* too_large = nullptr);

// The decimal digits the line begins with.
std::string leading_digits(const std::string& line);

// a + b, or the largest (smallest) count where the sum is beyond it.
int64_t capped_count_sum(int64_t a, int64_t b);

// Pairs of TABs become one TAB, left to right without overlap, so the two
// TABs an update writes before a member read like one.
void merge_tab_pairs(std::string& line);

// A count written after a space stays in the collocation text; it goes here,
// with every space and digit at the end of the text, and a sign written
// before the count's digits after a blank ("play a role -5").
void strip_trailing_count(std::string& text);

}  // namespace brixtel
