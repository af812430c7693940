/*
 * Reads the base lists that are switched on into a map from each entry's words to the numbers of
 * the lists holding it. The entries are split into words as text is, so that they compare equal to
 * sequences found there. keyed() then turns the map into sorted keys of word numbers, once the
 * frequent words are known.
 */
#include "candidates/ListedTexts.h"

#include <algorithm>

#include "baselists/ColloHeader.h"
#include "baselists/ListLines.h"
#include "core/BaseListNames.h"
#include "io/FileNames.h"
#include "ngrams/SequenceWindow.h"
#include "ngrams/WordHash.h"
#include "scan/EntryPattern.h"
#include "scan/EntryWords.h"
#include "scan/TextHash.h"
#include "scan/Tokens.h"

namespace brixtel {

namespace {

// The entry's words as text is read, joined by blanks; "" when an empty word
// or a sentence end lies among them, which no sequence of the text holds.
std::string words_of(EntryWords& reader, const std::string& entry) {
  const std::string_view words = reader.words(entry);
  const Tokens& tokens = reader.tokens();
  for (size_t i = 0; i < tokens.size(); ++i)
    if (tokens.text(i).empty() || tokens.text(i) == ".") return {};
  return std::string(words);
}

}  // namespace

ListedTexts::ListedTexts(RunContext& ctx) {
  const RunSettings& settings = ctx.settings;
  EntryWords reader(ctx.G_VALID_CHARS, settings.dialect, settings.Ignore_Angle);
  // With all three switches off no list is read, whatever G_BASEWRDMAX is.
  const bool any_on = settings.Basewrd1_on || settings.Basewrd2_on || settings.Basewrd3_on;
  for (int32_t N = 1; any_on && N <= ctx.G_BASEWRDMAX; ++N) {
    if (!list_active(settings, N)) continue;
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
    int32_t LINENUM = 0;
    int64_t COUNT = 0;
    // LINENUM has already moved past the entry's line, so that line is lines[LINENUM - 1]; add()
    // may only follow a successful read.
    const auto add = [&](std::string text) {
      // A pattern entry lists no fixed text: "and take *" is not "and take".
      if (pattern_text(lines[static_cast<size_t>(LINENUM - 1)])) return;
      strip_trailing_count(text);
      const std::string words = words_of(reader, text);
      if (words.empty()) return;
      // N only grows, so a look at the last number keeps a list from being entered twice when it
      // repeats a text.
      std::vector<int32_t>& lists = lists_[words];
      if (lists.empty() || lists.back() != N) lists.push_back(N);
    };
    std::string text;
    while (LINENUM < count && GOT_HEAD_WRD(in, LINENUM, text, COUNT)) {
      add(text);
      while (GOT_MEMBER_WRD(in, LINENUM, text, COUNT)) add(text);
    }
  }
}

std::string ListedTexts::names_of(const std::vector<int32_t>& lists) {
  std::string names;
  for (const int32_t N : lists) {
    if (!names.empty()) names += ", ";
    names += "BaseCollo" + std::to_string(N);
  }
  return names;
}

ListedTexts::Keyed ListedTexts::keyed(const FrequentWords& frequent) const {
  Keyed keyed;
  for (const auto& [words, lists] : lists_) {
    std::string key;
    size_t begin = 0;
    while (true) {
      // The last word has no blank after it, so its end is the text's size: "and so on" ends its
      // words at 3, 6 and 9.
      const size_t end = std::min(words.find(' ', begin), words.size());
      const std::string_view word = std::string_view(words).substr(begin, end - begin);
      const uint32_t number = frequent.find(word, word_hash(hash_text(0, word)));
      // One word that is not frequent drops the whole sequence, as its key is never added.
      if (number == FrequentWords::kNone) break;
      SequenceWindow::append_word(key, number);
      if (end == words.size()) {
        keyed.emplace_back(std::move(key), names_of(lists));
        break;
      }
      begin = end + 1;
    }
  }
  // lists_ is unordered, so the key order comes from this sort.
  std::sort(keyed.begin(), keyed.end());
  return keyed;
}

}  // namespace brixtel
