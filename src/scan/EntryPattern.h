// A list entry with free slots: "*" alone stands for one word, "..." (or
// "…") between two words for a gap of 0 to max-gap words, and a word ending
// in "*" for any word beginning so. read_pattern tells such an entry from an
// ordinary one and reads it into steps, each fixed word read by the run's
// tokenizer (EntryWords) as text is. The search set, the list loader, the
// list check and the list tools share it, so all agree on which lines are
// patterns and on the text a pattern's hits are counted under.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "scan/EntryWords.h"

namespace brixtel {

struct PatternStep {
  enum Kind : uint8_t {
    kWord,     // exactly this word
    kPrefix,   // a word beginning with `word`
    kAnyWord,  // any one word
    kGap       // 0 to max-gap words
  };
  Kind kind = kWord;
  std::string word;  // of kWord and kPrefix, as the tokenizer reads it
};

struct EntryPattern {
  // The entry as written, lower-cased, its parts joined by single blanks
  // ("take * into account"): the type its hits are counted under.
  std::string text;
  std::vector<PatternStep> steps;
  // Why it can never be searched for ("it begins with a gap"); empty for a
  // pattern that can.
  std::string fault;

  // The most tokens a match can span with gaps of at most max_gap words.
  size_t longest_span(int32_t max_gap) const;
};

// The pattern of a list line, or nothing when the line holds no wildcard
// and no gap (an ordinary entry, read as it always was). The line is read
// without its family total, its count and a "*" that marks a member.
// REQUIRES: the line is no comment.
std::optional<EntryPattern> read_pattern(std::string_view line, EntryWords& words);

// The text of a pattern line as read_pattern gives it, read without the
// tokenizer: for the list tools, which compare and write lines as written.
// Nothing when the line is no pattern. REQUIRES: the line is lower-cased.
std::optional<std::string> pattern_text(std::string_view line);

// The line with every "…" that stands alone between blanks written "...".
// The Unicode form reads "…" as a full stop, which would leave no gap: a
// list line is given so to the form.
std::string with_ascii_gaps(std::string_view line);

// Whether a list line holds a "*", "..." or "…" at all: only such a line
// can be a pattern. Cheap, for the many lines that are not.
bool may_be_pattern(std::string_view line);

}  // namespace brixtel
