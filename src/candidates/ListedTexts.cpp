#include "candidates/ListedTexts.h"

#include <algorithm>

#include "baselists/ColloHeader.h"
#include "baselists/ListLines.h"
#include "io/FileNames.h"
#include "scan/Tokenizer.h"
#include "scan/Tokens.h"

namespace brixtel {

namespace {

bool switched_on(const RunSettings& settings, int32_t N) {
  if (N == 1) return settings.Basewrd1_on;
  if (N == 2) return settings.Basewrd2_on;
  if (N == 3) return settings.Basewrd3_on;
  return true;
}

// The entry's words as the tokenizer splits text, joined by blanks; "" when
// a sentence end or an empty word lies inside, which no sequence of the text
// crosses.
std::string words_of(Tokenizer& tokenizer, Tokens& tokens, const std::string& entry) {
  tokenizer.split(entry, tokens);
  std::string words;
  for (size_t i = 0; i < tokens.size(); ++i) {
    const std::string_view token = tokens.text(i);
    if (token.empty() || token == ".") return {};
    if (!words.empty()) words.push_back(' ');
    words.append(token);
  }
  return words;
}

}  // namespace

ListedTexts::ListedTexts(RunContext& ctx) {
  const RunSettings& settings = ctx.settings;
  Tokenizer tokenizer(ctx.G_VALID_CHARS, settings.dialect, settings.Ignore_Angle);
  Tokens tokens;
  const bool any_on = settings.Basewrd1_on || settings.Basewrd2_on || settings.Basewrd3_on;
  for (int32_t N = 1; any_on && N <= ctx.G_BASEWRDMAX; ++N) {
    if (!switched_on(settings, N)) continue;
    if (!file_exists_nocase(base_list_name(ctx.G_ROOT, N))) {
      ctx.log.WRITE_MSG(" " + base_list_name(ctx.G_ROOT, N) + " not found: in_list leaves it out", "", 0);
      continue;
    }
    std::vector<std::string> lines =
        read_list_lines(resolve_name(base_list_name(ctx.G_ROOT, N)), ctx.G_VALID_CHARS, settings.text);
    for (std::string& line : lines) {
      merge_tab_pairs(line);
      take_family_total(line);
    }
    const ParseInput in{lines, ctx.G_VALID_CHARS, ctx.log};
    const auto count = static_cast<int32_t>(lines.size());
    const auto add = [&](std::string text) {
      strip_trailing_count(text);
      const std::string words = words_of(tokenizer, tokens, text);
      if (words.empty()) return;
      std::vector<int32_t>& lists = lists_[words];
      if (lists.empty() || lists.back() != N) lists.push_back(N);
    };
    int32_t LINENUM = 0;
    int32_t COUNT = 0;
    std::string text;
    while (LINENUM < count && GOT_HEAD_WRD(in, LINENUM, text, COUNT)) {
      add(text);
      while (GOT_MEMBER_WRD(in, LINENUM, text, COUNT)) add(text);
    }
  }
}

std::string ListedTexts::lists_of(std::string_view words) const {
  const auto it = lists_.find(std::string(words));
  if (it == lists_.end()) return {};
  std::string names;
  for (const int32_t N : it->second) {
    if (!names.empty()) names += ", ";
    names += "BaseCollo" + std::to_string(N);
  }
  return names;
}

}  // namespace brixtel
