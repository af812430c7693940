/*
 * Keeps the pattern entries and finds the longest one that matches at a token. Adding a pattern
 * files its id under the hash of its first word or beginning, or in a plain list when that
 * beginning is long. A lookup gathers candidate ids from these places, passing the bit filter
 * before the hash map, and then compares the tokens step by step. The hashes only narrow the
 * choice; the text comparison decides.
 */
#include "scan/PatternIndex.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "scan/TextHash.h"

namespace brixtel {

namespace {

constexpr size_t kNoMatch = std::numeric_limits<size_t>::max();
constexpr std::string_view kFullStopToken = ".";

// Folds the high bits into the low ones, since only the low bits are kept. The mask needs bits to
// be a power of two.
size_t filter_bit(uint64_t hash, size_t bits) {
  hash ^= hash >> 29;
  hash *= 0xBF58476D1CE4E5B9ULL;
  hash ^= hash >> 32;
  return static_cast<size_t>(hash) & (bits - 1);
}

}  // namespace

// max_gap_ is a setting and survives; the filter is zeroed in place because its size must stay
// kFilterBits / 64 words.
void PatternIndex::clear() {
  patterns_.clear();
  by_text_.clear();
  by_first_.clear();
  std::fill(filter_.begin(), filter_.end(), 0);
  prefix_lengths_.fill(0);
  long_prefixes_.clear();
  window_tail_ = 0;
}

void PatternIndex::add(EntryPattern pattern) {
  const auto id = static_cast<uint32_t>(patterns_.size());
  // The id must be the pattern's coming position in patterns_; a duplicate returns before anything
  // else is changed.
  if (!by_text_.emplace(pattern.text, id).second) return;
  const PatternStep& first = pattern.steps.front();
  if (first.kind == PatternStep::kPrefix && first.word.size() >= kShortPrefix) {
    long_prefixes_.push_back(id);
  } else {
    index(hash_text(0, first.word), id);
    if (first.kind == PatternStep::kPrefix)
      prefix_lengths_[static_cast<unsigned char>(first.word[0])] |= uint64_t{1} << first.word.size();
  }
  // A longest span of 5 words gives a tail of 4. This reads pattern, so it must come before the
  // move.
  window_tail_ = std::max(window_tail_, pattern.longest_span(max_gap_) - 1);
  patterns_.push_back(std::move(pattern));
}

void PatternIndex::set_max_gap(int32_t max_gap) {
  max_gap_ = max_gap;
  // Starts again from 0, so that a smaller gap can also shrink the tail.
  window_tail_ = 0;
  for (const EntryPattern& pattern : patterns_)
    window_tail_ = std::max(window_tail_, pattern.longest_span(max_gap_) - 1);
}

void PatternIndex::index(uint64_t hash, uint32_t id) {
  by_first_[hash].push_back(id);
  const size_t bit = filter_bit(hash, kFilterBits);
  filter_[bit / 64] |= uint64_t{1} << (bit % 64);
}

// True may be a chance hit on a shared bit; false is certain.
bool PatternIndex::may_begin(uint64_t hash) const {
  const size_t bit = filter_bit(hash, kFilterBits);
  return (filter_[bit / 64] >> (bit % 64)) & 1;
}

std::optional<PatternIndex::Match> PatternIndex::longest_at(const Tokens& tokens, size_t first, size_t end) const {
  std::optional<Match> best;
  // Patterns whose first word is the token, or looks for all of it.
  if (may_begin(tokens.hash(first))) try_hash(tokens.hash(first), tokens, first, end, best);
  // Patterns looking for a shorter beginning of it.
  const std::string_view token = tokens.text(first);
  if (!token.empty()) {
    uint64_t lengths = prefix_lengths_[static_cast<unsigned char>(token[0])];
    // A token of 3 bytes keeps lengths 0 to 2, as its full length was tried above; the size check
    // keeps the shift below 64.
    if (token.size() < kShortPrefix) lengths &= (uint64_t{1} << token.size()) - 1;
    // Grows from 0 byte by byte, to equal the hash_text key that add() filed for a beginning of
    // this length.
    uint64_t hash = 0;
    for (size_t length = 1; length < kShortPrefix && lengths >> length != 0; ++length) {
      hash = hash_byte(hash, static_cast<unsigned char>(token[length - 1]));
      if ((lengths >> length) & 1 && may_begin(hash)) try_hash(hash, tokens, first, end, best);
    }
  }
  for (const uint32_t id : long_prefixes_) try_pattern(id, tokens, first, end, best);
  return best;
}

void PatternIndex::try_hash(uint64_t hash, const Tokens& tokens, size_t first, size_t end,
                            std::optional<Match>& best) const {
  const auto found = by_first_.find(hash);
  if (found == by_first_.end()) return;
  for (const uint32_t id : found->second) try_pattern(id, tokens, first, end, best);
}

void PatternIndex::try_pattern(uint32_t id, const Tokens& tokens, size_t first, size_t end,
                               std::optional<Match>& best) const {
  const size_t last = longest_from(patterns_[id], 0, tokens, first, end);
  if (last == kNoMatch) return;
  // On equal spans the lower id wins, whatever order the candidates are tried in.
  if (!best || last > best->last || (last == best->last && id < best->pattern)) best = Match{last, id};
}

size_t PatternIndex::longest_from(const EntryPattern& pattern, size_t step, const Tokens& tokens, size_t t,
                                  size_t end) const {
  // t is one past the last token covered.
  if (step == pattern.steps.size()) return t - 1;
  const PatternStep& s = pattern.steps[step];
  if (s.kind == PatternStep::kGap) {
    // The fewest words that let the rest match: "make ... decision" in "make
    // decision, make a decision" is found twice, not once across both.
    for (size_t words = 0; words <= static_cast<size_t>(max_gap_); ++words) {
      // Only the newest gap word needs testing, as earlier rounds passed the others: with t = 4
      // and words = 2, that is token 5.
      if (words > 0 && (t + words > end || tokens.text(t + words - 1) == kFullStopToken)) break;
      const size_t last = longest_from(pattern, step + 1, tokens, t + words, end);
      if (last != kNoMatch) return last;
    }
    return kNoMatch;
  }
  if (t >= end) return kNoMatch;
  const std::string_view token = tokens.text(t);
  const bool matches = s.kind == PatternStep::kWord      ? token == s.word
                       : s.kind == PatternStep::kPrefix  ? token.substr(0, s.word.size()) == s.word
                                                         : token != kFullStopToken;
  return matches ? longest_from(pattern, step + 1, tokens, t + 1, end) : kNoMatch;
}

}  // namespace brixtel
