/*
 * Recognises list lines with wildcards or gaps and turns them into steps for matching. A cheap
 * search for the marks rejects ordinary lines first; the rest lose their counts, are cut at blanks
 * and, in read_pattern, have each fixed word split by the run's tokenizer. pattern_text takes the
 * same path without the tokenizer. A pattern that can't be matched is still returned, with the
 * reason in its fault, so callers have to look at that before using the steps.
 */
#include "scan/EntryPattern.h"

#include <algorithm>

#include "core/Constants.h"
#include "store/ItemTrees.h"

namespace brixtel {

namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";  // "…"
constexpr std::string_view kGap = "...";
constexpr std::string_view kFullStopToken = ".";
constexpr size_t kMostWords = 10;  // the line matcher's window for fixed entries

// The cast matters where char is signed: bytes of UTF-8 characters above 127 would be negative
// there and count as blanks.
bool is_blank_byte(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string in_quotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

// The reason a pattern of these steps can never be found; empty when it can.
std::string fault_of(const EntryPattern& pattern) {
  const std::vector<PatternStep>& steps = pattern.steps;
  // Rejecting a gap in front also lets the loop below read steps[i - 1] at any gap without
  // checking i.
  if (steps.empty() || steps.front().kind == PatternStep::kAnyWord || steps.front().kind == PatternStep::kGap)
    return "it begins with a wildcard or a gap, but a pattern begins with a word";
  if (steps.back().kind == PatternStep::kGap) return "it ends with a gap, but a gap lies between two words";
  size_t fixed = 0;
  size_t words = 0;
  for (size_t i = 0; i < steps.size(); ++i) {
    const PatternStep& step = steps[i];
    if (step.kind == PatternStep::kGap) {
      if (steps[i - 1].kind == PatternStep::kGap) return "two gaps in a row";
      continue;
    }
    // Counts steps rather than written parts, and gaps not at all: "don't * know" read as don, t,
    // *, know is four words, three of them fixed.
    ++words;
    if (step.kind == PatternStep::kWord || step.kind == PatternStep::kPrefix) {
      if (step.word == kFullStopToken) return "a sentence mark inside it ends every match";
      ++fixed;
    }
  }
  if (fixed < 2) return "fewer than two fixed words";
  if (words > kMostWords) return "more than ten words";
  if (!has_tree(pattern.text)) return "its first word begins with no letter";
  // Measured on the joined text, because that is what the hits are counted under, not on the
  // tokens.
  if (pattern.text.size() > static_cast<size_t>(MAX_WRD_LENGTH))
    return "longer than " + std::to_string(MAX_WRD_LENGTH) + " bytes";
  return {};
}

bool is_gap(std::string_view part) { return part == kGap || part == kEllipsis; }
bool is_prefix(std::string_view part) { return part.size() > 1 && part.back() == STAR; }

// The parts between blanks of an entry's text, each a wildcard, a gap or a
// word; none when no part is a wildcard or a gap.
std::vector<std::string_view> pattern_parts(std::string_view text) {
  // A "*" first on a line marks a member, as a TAB or a blank does.
  if (!text.empty() && text[0] == STAR) text.remove_prefix(1);
  std::vector<std::string_view> parts;
  for (size_t begin = 0; begin < text.size();) {
    size_t end = begin;
    while (end < text.size() && !is_blank_byte(text[end])) ++end;
    if (end > begin) parts.push_back(text.substr(begin, end - begin));
    begin = end + 1;
  }
  // One wildcard, gap or prefix makes the whole line a pattern. "* make a decision" has none once
  // its member mark is gone, so it gives no parts and stays an ordinary entry.
  if (std::none_of(parts.begin(), parts.end(),
                   [](std::string_view part) { return part == "*" || is_gap(part) || is_prefix(part); }))
    parts.clear();
  return parts;
}

std::string joined(const std::vector<std::string_view>& parts) {
  std::string text;
  for (const std::string_view part : parts) {
    if (!text.empty()) text.push_back(' ');
    text.append(part);
  }
  return text;
}

}  // namespace

std::string with_ascii_gaps(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  for (size_t begin = 0; begin < line.size();) {
    size_t end = begin;
    while (end < line.size() && !is_blank_byte(line[end])) ++end;
    const std::string_view part = line.substr(begin, end - begin);
    out.append(part == kEllipsis ? kGap : part);
    // The blanks are copied as they stand, so the one before a count is still there when
    // without_counts looks for it.
    if (end < line.size()) out.push_back(line[end]);
    begin = end + 1;
  }
  return out;
}

size_t EntryPattern::longest_span(int32_t max_gap) const {
  size_t span = 0;
  // With max_gap 3, "take ... account" spans at most 1 + 3 + 1 = 5 tokens. max_gap must not be
  // negative, as the cast to size_t would wrap it.
  for (const PatternStep& step : steps) span += step.kind == PatternStep::kGap ? static_cast<size_t>(max_gap) : 1;
  return span;
}

bool may_be_pattern(std::string_view line) {
  return line.find(STAR) != std::string_view::npos || line.find(kGap) != std::string_view::npos ||
         line.find(kEllipsis) != std::string_view::npos;
}

std::optional<std::string> pattern_text(std::string_view line) {
  if (!may_be_pattern(line)) return std::nullopt;
  // The count has to go before the line is cut at blanks, or "take * into account 15" would keep
  // 15 as a fifth part.
  const std::vector<std::string_view> parts = pattern_parts(without_counts(line));
  if (parts.empty()) return std::nullopt;
  return joined(parts);
}

std::optional<EntryPattern> read_pattern(std::string_view line, EntryWords& words) {
  if (!may_be_pattern(line)) return std::nullopt;
  const bool ellipsis = words.forms_lines() && line.find(kEllipsis) != std::string_view::npos;
  // A copy, because entry_text's result lasts only until the next call on words, while parts
  // points into this text throughout the loop below.
  const std::string text(words.entry_text(ellipsis ? with_ascii_gaps(line) : std::string(line)));
  const std::vector<std::string_view> parts = pattern_parts(text);
  if (parts.empty()) return std::nullopt;

  EntryPattern pattern;
  // Built from the parts as written, not from tokens, so "don't * know" keeps its apostrophe here
  // although its steps hold don and t.
  pattern.text = joined(parts);
  for (const std::string_view part : parts) {
    if (part == "*") {
      pattern.steps.push_back(PatternStep{PatternStep::kAnyWord, {}});
      continue;
    }
    if (is_gap(part)) {
      pattern.steps.push_back(PatternStep{PatternStep::kGap, {}});
      continue;
    }
    // A word is read into tokens as text is ("don't" is two); of a word
    // with a wildcard ending, the last token is the beginning looked for.
    const bool prefix = is_prefix(part);
    // All the stars at the end are cut off, so "deci**" looks for "deci". Of "**" nothing is left,
    // which adds no step and ends in the fault below.
    const std::string_view written = prefix ? part.substr(0, part.find_last_not_of(STAR) + 1) : part;
    words.words(written);
    const Tokens& tokens = words.tokens();
    // Remembers where this part's steps begin, to notice a word whose tokens are all empty.
    // Skipping it silently would leave a pattern that matches other text than the entry says.
    const size_t first_step = pattern.steps.size();
    for (size_t t = 0; t < tokens.size(); ++t)
      if (!tokens.text(t).empty()) pattern.steps.push_back(PatternStep{PatternStep::kWord, std::string(tokens.text(t))});
    if (pattern.steps.size() == first_step) {
      pattern.fault = "the word " + in_quotes(part) + " is dropped by the letter classes";
      return pattern;
    }
    if (prefix) pattern.steps.back().kind = PatternStep::kPrefix;
  }
  // Punctuation after the last word ("take * into account.") is no part of it.
  while (pattern.steps.size() > 1 && pattern.steps.back().kind == PatternStep::kWord &&
         pattern.steps.back().word == kFullStopToken)
    pattern.steps.pop_back();
  // Judged only after the closing full stops are gone, so that one still found lies inside the
  // pattern or is a prefix, and does count as a fault.
  pattern.fault = fault_of(pattern);
  return pattern;
}

}  // namespace brixtel
