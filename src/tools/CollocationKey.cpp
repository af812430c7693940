/*
 * Builds the keys by which list lines are compared: a pattern entry gives its own text, any other
 * line is cut down to letters and spaces, and FINDCOLLO orders the results.
 */
#include "tools/CollocationKey.h"

#include <optional>
#include <utility>

#include "scan/EntryPattern.h"

namespace brixtel {

std::string GETCOLLOCATION(std::string_view S, const ListText& text) {
  size_t first = 0;
  while (first < S.size() && text.letter_at(S, first) == 0) ++first;
  size_t last = S.size();
  while (last > first && text.letter_before(S, last) == 0) --last;
  std::string key;
  // Other characters go without a space in their place: "12 well-known fact 5" gives "wellknown
  // fact".
  for (size_t i = first; i < last; ++i) {
    if (const size_t letter = text.letter_at(S, i); letter > 0) {
      key.append(S.substr(i, letter));
      // A letter may take several bytes; the loop's own step adds the last one.
      i += letter - 1;
    } else if (S[i] == ' ') {
      key.push_back(' ');
    }
  }
  return key;
}

std::string entry_key(std::string_view S, const ListText& text) {
  if (std::optional<std::string> pattern = pattern_text(S)) return std::move(*pattern);
  return GETCOLLOCATION(S, text);
}

int32_t FINDCOLLO(std::string_view DATA1, std::string_view DATA2) {
  const int order = DATA1.compare(DATA2);  // char_traits<char> compares as unsigned bytes
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

}  // namespace brixtel
