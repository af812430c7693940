#include "scan/LineScanner.h"

#include <algorithm>
#include <limits>

#include "core/Constants.h"
#include "scan/TextHash.h"
#include "scan/UnicodeForm.h"

namespace brixtel {

namespace {

constexpr size_t kMaxWrd = MAX_WRD_LENGTH;
constexpr size_t kUncut = std::numeric_limits<size_t>::max();
constexpr size_t kWindowTail = 9;  // tokens after the start token: candidates of 2 to 10 words
constexpr std::string_view kFullStopToken = ".";

}  // namespace

void LineScanner::Candidate::assign(const Tokens& tokens, size_t i) {
  text.assign(tokens.text(i));
  hash = tokens.hash(i);
  cut = false;
}

void LineScanner::Candidate::assign(const Candidate& other) {
  text.assign(other.text);
  hash = other.hash;
  cut = other.cut;
}

void LineScanner::Candidate::extend(const Tokens& tokens, size_t k, size_t cap) {
  if (cut) return;
  const std::string_view token = tokens.text(k);
  if (text.size() + 1 + token.size() <= cap) {
    hash = hash_join(hash, tokens.hash(k), token.size());
    text.push_back(' ');
    text.append(token);
    return;
  }
  if (text.size() < cap) {
    text.push_back(' ');
    hash = hash_byte(hash, ' ');
  }
  const std::string_view kept = token.substr(0, utf8_fit(token, cap - text.size()));
  hash = hash_text(hash, kept);
  text.append(kept);
  cut = true;
}

LineScanner::LineScanner(const SearchSet& set, const G_VALID_CHARS_TYPE& G_VALID_CHARS, Dialect dialect,
                         bool ignore_angle, bool sentences)
    : set_(set), tokenizer_(G_VALID_CHARS, dialect, ignore_angle, sentences) {}

int32_t LineScanner::scan(std::string_view line, TextList& found, std::vector<FoundSpan>* spans) {
  pieces_ = false;
  skip_ = 0;
  const int32_t words = tokenizer_.split(line, tokens_);
  match(tokens_.size(), found, spans);
  return words;
}

void LineScanner::start_line(bool spans, int64_t offset) {
  pieces_ = true;
  skip_ = 0;
  tokens_.clear();
  tokenizer_.start_line(spans, offset);
}

int32_t LineScanner::scan_piece(std::string_view piece, bool line_end, TextList& found,
                                std::vector<FoundSpan>* spans) {
  const int32_t words = tokenizer_.add_piece(piece, line_end, tokens_);
  match_arrived(line_end, found, spans, nullptr);
  return words;
}

int32_t LineScanner::scan_paragraph_piece(std::string_view piece, bool line_end, int64_t next_line,
                                          TextList& found, std::vector<FoundSpan>* spans,
                                          std::vector<uint32_t>* lines) {
  const int32_t words = tokenizer_.add_piece(piece, line_end, tokens_);
  match_arrived(false, found, spans, lines);
  if (line_end) tokenizer_.next_line(next_line);
  return words;
}

void LineScanner::end_paragraph(TextList& found, std::vector<FoundSpan>* spans, std::vector<uint32_t>* lines) {
  match_arrived(true, found, spans, lines);
}

void LineScanner::match_arrived(bool stretch_end, TextList& found, std::vector<FoundSpan>* spans,
                                std::vector<uint32_t>* lines) {
  // Before the stretch's end, the last tokens wait for the rest of their windows.
  const size_t n = tokens_.size();
  const size_t tail = std::max(kWindowTail, set_.patterns().window_tail());
  const size_t ready = stretch_end ? n : n - std::min(n, tail);
  match(ready, found, spans, lines);
  tokens_.drop_front(ready);
  // The parts the tokens held lie in, from the first, are kept for their places.
  tokenizer_.keep_parts_from(tokens_.size() > 0 ? tokens_.begin(0) : tokenizer_.place_now());
}

// At each start position the longest listed candidate within the window is
// taken, and the tokens it covers are stepped over. A pattern entry counts
// when its match spans more tokens than any listed candidate there.
void LineScanner::match(size_t ready, TextList& found, std::vector<FoundSpan>* spans,
                        std::vector<uint32_t>* lines) {
  const size_t n = tokens_.size();
  const PatternIndex& patterns = set_.patterns();
  for (size_t j = 0; j < ready; ++j) {
    if (skip_ > 0) {
      --skip_;
      continue;
    }
    const std::optional<PatternIndex::Match> pattern =
        patterns.empty() ? std::nullopt : patterns.longest_at(tokens_, j, n);
    if (!worth_trying(j)) {
      if (pattern) add_pattern_hit(j, *pattern, found, spans, lines);
      continue;
    }
    bool counted = false;
    wrd_.assign(tokens_, j);
    const size_t last = std::min(j + kWindowTail, n - 1);
    for (size_t k = j + 1; k <= last; ++k) {
      // A full stop ends the window; scanning goes on at the next start
      // position, so collocations after the start token are still found.
      if (tokens_.text(k) == kFullStopToken) break;
      wrd_.extend(tokens_, k, kMaxWrd);
      const uint8_t flags = set_.lookup(wrd_.hash, wrd_.text);
      if (!(flags & SearchSet::kListed)) {
        // Every longer candidate begins with WRD and a blank, unless WRD is
        // already cut, when it stays as it is.
        if (wrd_.text.size() < kMaxWrd && !wrd_.cut && !(flags & SearchSet::kBeginsEntry)) break;
        continue;
      }
      if ((flags & SearchSet::kBeginsEntry) && longer_listed(k + 1, last)) continue;
      if (pattern && pattern->last > k) break;
      // An entry whose words differ from its spelling is counted under the spelling.
      found.add((flags & SearchSet::kRespelled) ? set_.spelling(wrd_.text) : std::string_view(wrd_.text));
      if (spans != nullptr) spans->push_back(span_of(j, k));
      if (lines != nullptr) lines->push_back(static_cast<uint32_t>(tokenizer_.line_of(tokens_.begin(j))));
      // The tokens WRD covers after its start token.
      skip_ = static_cast<size_t>(std::count(wrd_.text.begin(), wrd_.text.end(), ' '));
      counted = true;
      break;
    }
    if (pattern && !counted) add_pattern_hit(j, *pattern, found, spans, lines);
  }
}

void LineScanner::add_pattern_hit(size_t j, const PatternIndex::Match& match, TextList& found,
                                  std::vector<FoundSpan>* spans, std::vector<uint32_t>* lines) {
  pattern_hits_.at.push_back(static_cast<uint32_t>(found.size()));
  found.add(set_.patterns().pattern(match.pattern).text);
  realised_.clear();
  for (size_t t = j; t <= match.last; ++t) {
    if (t > j) realised_.push_back(' ');
    realised_.append(tokens_.text(t));
  }
  pattern_hits_.words.add(realised_);
  if (spans != nullptr) spans->push_back(span_of(j, match.last));
  if (lines != nullptr) lines->push_back(static_cast<uint32_t>(tokenizer_.line_of(tokens_.begin(j))));
  skip_ = match.last - j;
}

// Where tokens j to k lie: in the line split whole, as the tokenizer placed
// them; in a line given in pieces, told in the line as given at once, while
// the parts they lie in are held.
FoundSpan LineScanner::span_of(size_t j, size_t k) {
  if (!pieces_) return FoundSpan{tokens_.begin(j), tokens_.end(k), tokenizer_.formed()};
  const int64_t begin = tokenizer_.line_place(tokens_.begin(j), false);
  return FoundSpan{begin, std::max(begin, tokenizer_.line_place(tokens_.end(k), true)), false};
}

// False when the window at j would find nothing: it has no second token, or
// its first candidate, uncut, is neither listed nor the beginning of a listed
// text, so the window loop would end at once. Checked on the hashes alone, as
// this is the fate of most start positions.
bool LineScanner::worth_trying(size_t j) const {
  if (j + 1 == tokens_.size()) return false;
  const std::string_view next = tokens_.text(j + 1);
  if (next == kFullStopToken) return false;
  if (tokens_.text(j).size() + 1 + next.size() > kMaxWrd) return true;
  return set_.may_contain(hash_join(tokens_.hash(j), tokens_.hash(j + 1), next.size()));
}

// Whether WRD + " " + T[from] ... up to T[last] is listed for some end; the
// look-ahead text is not cut and does not stop at full-stop tokens.
bool LineScanner::longer_listed(size_t from, size_t last) {
  ahead_.assign(wrd_);
  for (size_t m = from; m <= last; ++m) {
    ahead_.extend(tokens_, m, kUncut);
    const uint8_t flags = set_.lookup(ahead_.hash, ahead_.text);
    if (flags & SearchSet::kListed) return true;
    if (!(flags & SearchSet::kBeginsEntry)) return false;
  }
  return false;
}

}  // namespace brixtel
