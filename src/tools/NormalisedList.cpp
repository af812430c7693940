#include "tools/NormalisedList.h"

#include "baselists/ColloHeader.h"
#include "io/Text.h"
#include "io/TextFile.h"

namespace brixtel {

namespace {

// A comment as the family parsing knows it: "#" first or second, so an
// indented comment stays a comment instead of turning into a member.
bool is_comment(const std::string& line) {
  return (!line.empty() && line[0] == HASH) || (line.size() > 1 && line[1] == HASH);
}

}  // namespace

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
  if (last == lower.size())
    out.push_back('0');
  else
    out.append(lower, last);
  return out;
}

void NormalisedList::erase(const std::vector<int32_t>& indexes) {
  for (auto it = indexes.rbegin(); it != indexes.rend(); ++it) {
    parsed.erase(parsed.begin() + *it);
    kept.erase(kept.begin() + *it);
  }
}

NormalisedList read_normalised_list(const std::string& path, const ListText& text) {
  NormalisedList list;
  for (std::string& line : text.read_lines(path)) {
    if (is_blank(line)) continue;
    if (is_comment(line)) {
      list.parsed.push_back(line);
    } else if (std::optional<std::string> normalised = normalise_list_line(line, text)) {
      list.parsed.push_back(*normalised);
      line = std::move(*normalised);
    } else {
      list.parsed.emplace_back();
    }
    list.kept.push_back(std::move(line));
  }
  return list;
}

}  // namespace brixtel
