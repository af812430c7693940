#include "tools/CollocationKey.h"

namespace brixtel {

namespace {

bool is_letter(char c) { return c >= 'a' && c <= 'z'; }

}  // namespace

std::string GETCOLLOCATION(std::string_view S) {
  size_t first = 0;
  while (first < S.size() && !is_letter(S[first])) ++first;
  size_t last = S.size();
  while (last > first && !is_letter(S[last - 1])) --last;
  std::string key;
  for (size_t i = first; i < last; ++i)
    if (is_letter(S[i]) || S[i] == ' ') key.push_back(S[i]);
  return key;
}

int32_t FINDCOLLO(std::string_view DATA1, std::string_view DATA2) {
  const int order = DATA1.compare(DATA2);  // char_traits<char> compares as unsigned bytes
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

}  // namespace brixtel
