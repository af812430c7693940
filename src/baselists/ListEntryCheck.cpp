#include "baselists/ListEntryCheck.h"

#include <optional>

#include "baselists/ColloHeader.h"
#include "baselists/ListLines.h"
#include "core/BaseListNames.h"
#include "io/FileNames.h"
#include "io/IoError.h"
#include "scan/EntryPattern.h"
#include "scan/TextHash.h"
#include "store/ItemTrees.h"

namespace brixtel {

namespace {

constexpr size_t kMostWords = 10;  // the line matcher's window
constexpr size_t kShownInLog = 3;
constexpr std::string_view kFullStopToken = ".";

// A host that hears nothing: the check reads lines the loader reports on.
class Unheard : public Host {
 public:
  int add_log_line(std::string_view) override { return 0; }
  std::string log_line(int) const override { return {}; }
  void set_log_line(int, std::string_view) override {}
  int log_line_count() const override { return 0; }
  void set_progress(int) override {}
  bool ask_ok_cancel(std::string_view) override { return false; }
  void show_message(std::string_view) override {}
  std::vector<std::string> file_list() const override { return {}; }
  void set_file_list(const std::vector<std::string>&) override {}
  void add_result_name(std::string_view) override {}
};

bool is_blank_byte(char c) { return static_cast<unsigned char>(c) <= 32; }

std::string in_quotes(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

ListEntryCheck::ListEntryCheck(const G_VALID_CHARS_TYPE& G_VALID_CHARS, const RunSettings& settings)
    : G_VALID_CHARS_(G_VALID_CHARS),
      words_(G_VALID_CHARS, settings.dialect, settings.Ignore_Angle, settings.within_sentences) {}

std::vector<UnfindableEntry> ListEntryCheck::check(int32_t list, const std::vector<std::string>& lines,
                                                   const std::vector<int32_t>& numbers) {
  Unheard unheard;
  std::optional<TextWriter> no_file;
  MessageLog quiet(unheard, no_file);
  std::vector<UnfindableEntry> found;
  seen_by_words_.reserve(seen_by_words_.size() + lines.size());
  seen_.reserve(seen_.size() + lines.size());
  std::string prepared;
  for (size_t i = 0; i < lines.size(); ++i) {
    // The line as the loader reads it: TAB pairs and a family total only
    // change a line that begins with a TAB or a digit.
    const std::string* line = &lines[i];
    if (!line->empty() && ((*line)[0] == TAB || ((*line)[0] >= '0' && (*line)[0] <= '9'))) {
      prepared = *line;
      merge_tab_pairs(prepared);
      take_family_total(prepared);
      line = &prepared;
    }
    if (is_comment(*line)) continue;
    const int32_t number = i < numbers.size() ? numbers[i] : static_cast<int32_t>(i + 1);
    if (may_be_pattern(*line)) {
      if (std::optional<EntryPattern> pattern = read_pattern(*line, words_)) {
        if (!pattern->fault.empty()) found.push_back(UnfindableEntry{number, pattern->text, pattern->fault});
        continue;
      }
    }
    const std::string_view entry = words_.entry_of(*line);
    // A line with a word is an entry to the loader (it begins at the word's
    // first character, of class 2 or more); one without, only when the loader
    // finds a collocation text in it.
    std::string text;
    if (entry.empty()) {
      int64_t count = 0;
      bool member = false;
      const auto length = static_cast<int32_t>(line->size());
      if (!GOT_BASE_WRD(*line, text, count, member, 0, 1, length, G_VALID_CHARS_, quiet)) continue;
      strip_trailing_count(text);
    }
    std::string reason = reason_for(list, number, entry);
    // Shown as spelled, or as the loader takes it when no word is left.
    if (!reason.empty())
      found.push_back(UnfindableEntry{number, entry.empty() ? text : std::string(entry), std::move(reason)});
  }
  return found;
}

std::string ListEntryCheck::reason_for(int32_t list, int32_t line, std::string_view entry) {
  const std::string_view words = words_.words();
  const Tokens& tokens = words_.tokens();
  if (tokens.size() == 0) return "no word once split into words";
  if (!has_tree(entry)) return "its first word begins with no letter";
  if (tokens.size() < 2) return "fewer than two words once split into words: " + in_quotes(words);
  if (tokens.size() > kMostWords)
    return "more than ten words once split into words (" + std::to_string(tokens.size()) + ")";
  for (size_t t = 1; t + 1 < tokens.size(); ++t)
    if (tokens.text(t) == kFullStopToken) return "a sentence mark inside it ends every match";
  if (words.size() > static_cast<size_t>(MAX_WRD_LENGTH))
    return "longer than " + std::to_string(MAX_WRD_LENGTH) + " bytes once split into words";

  const auto [first, is_new] = seen_by_words_.try_emplace(hash_text(0, words), static_cast<uint32_t>(seen_.size()));
  if (is_new) {
    const auto at = static_cast<uint32_t>(pool_.size());
    pool_.append(words).append(entry);
    seen_.push_back(Seen{list, line, at, static_cast<uint32_t>(words.size()), at + static_cast<uint32_t>(words.size()),
                         static_cast<uint32_t>(entry.size())});
  } else if (const Seen& seen = seen_[first->second]; pooled(seen.words_at, seen.words_length) == words) {
    // Texts that only share a hash are left apart.
    const std::string_view earlier = pooled(seen.entry_at, seen.entry_length);
    if (earlier != entry)
      return "the words of " + in_quotes(earlier) + " (basecollo" + std::to_string(seen.list) + " line " +
             std::to_string(seen.line) + "), which are counted under that spelling";
  }

  // A word as written (between blanks) in which no token begins gives no
  // word at all: the entry is found as the others. The tokens' places are
  // in the line the spelling was cut from, which begins at the first token.
  const uint32_t base = tokens.begin(0);
  size_t t = 0;
  for (size_t begin = 0; begin < entry.size();) {
    size_t end = begin;
    while (end < entry.size() && !is_blank_byte(entry[end])) ++end;
    if (end > begin) {
      while (t < tokens.size() && tokens.begin(t) - base < begin) ++t;
      if (t == tokens.size() || tokens.begin(t) - base >= end)
        return "the word " + in_quotes(entry.substr(begin, end - begin)) +
               " is dropped by the letter classes: found as " + in_quotes(words);
    }
    begin = end + 1;
  }
  return {};
}

std::string unfindable_line(const std::string& list_name, const std::vector<UnfindableEntry>& entries) {
  std::string line = list_name + ": " + std::to_string(entries.size()) +
                     (entries.size() == 1 ? " entry" : " entries") + " can never be found as written: ";
  for (size_t i = 0; i < entries.size() && i < kShownInLog; ++i) {
    if (i > 0) line += "; ";
    line += "line " + std::to_string(entries[i].line) + " " + in_quotes(entries[i].text) + ", " + entries[i].reason;
  }
  if (entries.size() > kShownInLog) line += "; and " + std::to_string(entries.size() - kShownInLog) + " more";
  return line;
}

std::vector<ListEntries> check_lists(const std::string& G_ROOT, int32_t G_BASEWRDMAX, const RunSettings& settings) {
  G_VALID_CHARS_TYPE classes;
  CUSTOMISELETTERS(classes, G_ROOT, settings.dialect, settings.text);
  ListEntryCheck check(classes, settings);
  std::vector<ListEntries> lists;
  for (int32_t N = 1; N <= G_BASEWRDMAX; ++N) {
    if (!list_active(settings, N)) continue;
    ListEntries& list = lists.emplace_back();
    list.list = N;
    list.path = resolve_name(base_list_name(G_ROOT, N));
    if (!file_exists(list.path)) {
      list.error = list.path + " does not exist";
      continue;
    }
    try {
      std::vector<int32_t> numbers;
      const std::vector<std::string> lines = read_list_lines(list.path, classes, settings.text, &numbers);
      list.unfindable = check.check(N, lines, numbers);
    } catch (const IoError& e) {
      list.error = e.what();
    }
  }
  return lists;
}

}  // namespace brixtel
