/*
 * Turns list lines into the form the family parser reads and keeps beside each the text for a
 * rewrite. The two vectors share their indices, so a step that adds or removes a line must do it
 * in both.
 */
#include "tools/NormalisedList.h"

#include "baselists/ColloHeader.h"
#include "io/Text.h"
#include "io/TextFile.h"

namespace brixtel {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The family total an update writes before a head: digits and a TAB.
std::string_view family_total_of(std::string_view line) {
  size_t digits = 0;
  while (digits < line.size() && is_digit(line[digits])) ++digits;
  // The TAB is required: in "12 angry men" the digits are no family total.
  if (digits == 0 || digits == line.size() || line[digits] != TAB) return {};
  return line.substr(0, digits + 1);
}

}  // namespace

// For "12\tLook Up 5" the letters run from "l" to "p", so the result is "look up 5" and the total
// "12\t" is left out.
std::optional<std::string> normalise_list_line(const std::string& line, const ListText& text) {
  const std::string lower = text.lower(line);
  size_t first = 0;
  while (first < lower.size() && text.letter_at(lower, first) == 0) ++first;
  if (first == lower.size()) return std::nullopt;
  size_t last = lower.size();
  while (text.letter_before(lower, last) == 0) --last;

  std::string out;
  if (lower[0] == TAB || lower[0] == SPACE || lower[0] == STAR) out.push_back(TAB);
  out.append(lower, first, last - first);
  out.push_back(SPACE);
  // What follows the last letter, without the blanks around it: normalising
  // a normalised line changes nothing.
  const std::string_view rest = trim(std::string_view(lower).substr(last));
  if (rest.empty())
    out.push_back('0');
  else
    out.append(rest);
  return out;
}

// Closes the gaps in one pass and keeps the order. taken must have a mark for each line of parsed.
void NormalisedList::remove_taken(const std::vector<bool>& taken) {
  size_t to = 0;
  for (size_t from = 0; from < parsed.size(); ++from) {
    if (taken[from]) continue;
    // Before the first removed line both indices are equal, and a string must not be moved onto
    // itself.
    if (to != from) {
      parsed[to] = std::move(parsed[from]);
      kept[to] = std::move(kept[from]);
    }
    ++to;
  }
  parsed.resize(to);
  kept.resize(to);
}

NormalisedList read_normalised_list(const std::string& path, const ListText& text) {
  NormalisedList list;
  for (std::string& line : text.read_lines(path)) {
    if (is_blank(line)) continue;
    if (is_comment(line)) {
      list.parsed.push_back(line);
    } else if (std::optional<std::string> normalised = normalise_list_line(line, text)) {
      list.parsed.push_back(*normalised);
      // A head keeps its family total when its family stays.
      const std::string_view total = family_total_of(line);
      line = std::string(total) + std::move(*normalised);
    } else {
      // An empty entry keeps the indices of parsed and kept in step.
      list.parsed.emplace_back();
    }
    list.kept.push_back(std::move(line));
  }
  return list;
}

}  // namespace brixtel
