// The list tools' line normalisation: every line of the fuzzed bytes through
// the collocation key, the move command's normalised form and the head list's
// parse, with the shapes their callers rely on checked.
#include <string>
#include <string_view>

#include "io/Text.h"
#include "io/TextFile.h"
#include "scan/EntryPattern.h"
#include "tools/CollocationKey.h"
#include "tools/MakeHeadWords.h"
#include "tools/NormalisedList.h"

using namespace brixtel;

namespace {

bool is_letter(char c) { return c >= 'a' && c <= 'z'; }

// Empty, or letters and spaces from a letter to a letter.
bool is_key(std::string_view key) {
  if (key.empty()) return true;
  if (!is_letter(key.front()) || !is_letter(key.back())) return false;
  for (char c : key)
    if (!is_letter(c) && c != ' ') return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string previous;
  for (const std::string& line : split_lines(text, LineEnds::kLfOrCrLf)) {
    const std::string key = GETCOLLOCATION(line);
    if (!is_key(key)) __builtin_trap();
    if (FINDCOLLO(key, previous) != -FINDCOLLO(previous, key)) __builtin_trap();
    previous = key;

    // The normalised line keeps the line's key.
    const std::optional<std::string> normal = normalise_list_line(line);
    if (normal && GETCOLLOCATION(*normal) != GETCOLLOCATION(to_lower(line))) __builtin_trap();
    // and normalising it again changes nothing.
    if (normal && normalise_list_line(*normal) != normal) __builtin_trap();

    const make_head_words::ParsedLine parsed = make_head_words::PARSE_BASE_LINE(line);
    if (parsed.WRD.size() > 255) __builtin_trap();
    // A head's word begins with a letter; a pattern's is its text as written.
    if (parsed.GOOD_LINE) {
      const std::optional<std::string> pattern = pattern_text(to_lower(line));
      if (pattern ? !parsed.WRD.starts_with(pattern->substr(0, parsed.WRD.size()))
                  : !is_letter(parsed.WRD.front()))
        __builtin_trap();
    }
    for (char c : make_head_words::GETFREQ(line))
      if (c < '0' || c > '9') __builtin_trap();
  }
  return 0;
}
