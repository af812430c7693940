/*
 * Reads a list line into the same words the tokenizer finds in running text. entry_text
 * lower-cases or forms the line and strips its counts into entry_; entry_of splits that, and join
 * trims the tokens and writes words_. These buffers are reused by later calls, so a caller copies
 * what it wants to keep.
 */
#include "scan/EntryWords.h"

#include <algorithm>

namespace brixtel {

namespace {

constexpr std::string_view kFullStopToken = ".";

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_blank_byte(char c) { return static_cast<unsigned char>(c) <= 32; }

}  // namespace

std::string_view without_counts(std::string_view line) {
  size_t begin = 0;
  while (begin < line.size() && is_digit(line[begin])) ++begin;
  // The limit covers a line of digits only: for "12" begin would be 3, past the end, and substr
  // would throw.
  if (begin > 0) begin = std::min(begin + 1, line.size());
  size_t end = line.size();
  while (end > begin && is_blank_byte(line[end - 1])) --end;
  size_t digits = end;
  while (digits > begin && is_digit(line[digits - 1])) --digits;
  if (digits < end && digits > begin && (line[digits - 1] == '-' || line[digits - 1] == '+')) --digits;
  // Digits count only after a blank, so "covid-19" keeps its ending while "make a decision 15"
  // loses the 15. The blank before the count stays in the result.
  if (digits < end && digits > begin && is_blank_byte(line[digits - 1])) end = digits;
  return line.substr(begin, end - begin);
}

EntryWords::EntryWords(const G_VALID_CHARS_TYPE& G_VALID_CHARS, Dialect dialect, bool ignore_angle, bool sentences)
    : G_VALID_CHARS_(G_VALID_CHARS), tokenizer_(G_VALID_CHARS, dialect, ignore_angle, sentences) {
  if (G_VALID_CHARS.unicode) form_ = std::make_unique<UnicodeForm>(G_VALID_CHARS);
}

std::string_view EntryWords::entry_text(std::string_view line) {
  // Formed here, the line is split as it stands: the form of a formed text is
  // itself, so the tokens' places lie in entry_.
  if (form_ && form_->apply(line, formed_)) {
    entry_.assign(without_counts(formed_));
  } else {
    // Also taken when apply returns false. Only A to Z change, byte for byte, so other bytes are
    // left alone.
    entry_.assign(without_counts(line));
    for (char& c : entry_)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return entry_;
}

std::string_view EntryWords::entry_of(std::string_view line) {
  entry_text(line);
  tokenizer_.split(entry_, tokens_);
  // Punctuation before the first word or after the last ("make a decision."),
  // as empty or full-stop tokens, is no part of the entry.
  const auto no_word = [this](size_t i) { return tokens_.text(i).empty() || tokens_.text(i) == kFullStopToken; };
  size_t first = 0;
  size_t last = tokens_.size();
  while (first < last && no_word(first)) ++first;
  while (last > first && no_word(last - 1)) --last;
  join(first, last);
  // Has to follow join, which cuts tokens_ down to the entry's own words; a line of punctuation
  // alone leaves none, and words() is then empty too.
  if (tokens_.size() == 0) return {};
  const size_t begin = std::min<size_t>(tokens_.begin(0), entry_.size());
  // Token places are held within entry_ and in order, since a begin past the end would make substr
  // throw and an end before begin would wrap the length.
  const size_t end = std::clamp<size_t>(tokens_.end(tokens_.size() - 1), begin, entry_.size());
  return std::string_view(entry_).substr(begin, end - begin);
}

std::string_view EntryWords::words(std::string_view text) {
  tokenizer_.split(text, tokens_);
  join(0, tokens_.size());
  return words_;
}

void EntryWords::join(size_t first, size_t last) {
  words_.clear();
  for (size_t i = first; i < last; ++i) {
    if (i > first) words_.push_back(' ');
    words_.append(tokens_.text(i));
  }
  // When nothing was trimmed the tokens are already right, which saves rebuilding them.
  if (first == 0 && last == tokens_.size()) return;
  Tokens kept;
  for (size_t i = first; i < last; ++i) kept.add(tokens_.text(i), tokens_.hash(i), tokens_.begin(i), tokens_.end(i));
  std::swap(tokens_, kept);
}

}  // namespace brixtel
