// The pattern entries of the active lists (EntryPattern), indexed by their
// first word, or by the beginning a first word with a wildcard ending looks
// for, so that the line matcher asks at each token only about the patterns
// that can begin there: for most tokens one probe of a small bit filter.
// Owned by the search set, which fills it while reading the lists; the line
// matchers of every thread only read it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/RunSettings.h"
#include "scan/EntryPattern.h"
#include "scan/Tokens.h"

namespace brixtel {

class PatternIndex {
 public:
  void clear();
  // Adds a pattern that can be searched for (no fault); one with the text of
  // a pattern added before adds nothing.
  void add(EntryPattern pattern);
  bool empty() const { return patterns_.empty(); }
  size_t size() const { return patterns_.size(); }
  // Whether a pattern of this text was added.
  bool holds(std::string_view text) const { return by_text_.count(std::string(text)) != 0; }
  const EntryPattern& pattern(uint32_t id) const { return patterns_[id]; }

  // The most words a gap stands for. REQUIRES: max_gap >= 0.
  void set_max_gap(int32_t max_gap);
  int32_t max_gap() const { return max_gap_; }
  // The tokens after its first that the longest match can reach: the matcher
  // must hold that many beyond a start token before trying it.
  size_t window_tail() const { return window_tail_; }

  struct Match {
    size_t last = 0;       // the last token it covers
    uint32_t pattern = 0;  // of the patterns with this span, the first added
  };
  // The longest match of a pattern that begins at token `first`, within
  // tokens [first, end), each pattern's gaps as short as they can be. A gap
  // or a wildcard never covers a full-stop token.
  std::optional<Match> longest_at(const Tokens& tokens, size_t first, size_t end) const;

 private:
  static constexpr size_t kFilterBits = size_t{1} << 16;
  static constexpr size_t kShortPrefix = 64;  // prefix lengths below it are kept in a mask

  void index(uint64_t hash, uint32_t id);
  bool may_begin(uint64_t hash) const;
  // Tries the patterns indexed under hash at `first`, keeping the best in best.
  void try_hash(uint64_t hash, const Tokens& tokens, size_t first, size_t end, std::optional<Match>& best) const;
  void try_pattern(uint32_t id, const Tokens& tokens, size_t first, size_t end, std::optional<Match>& best) const;
  // The last token of the match of steps [step, ...) of `pattern` from
  // token t on, each gap as short as it can be; kNoMatch when none.
  size_t longest_from(const EntryPattern& pattern, size_t step, const Tokens& tokens, size_t t, size_t end) const;

  std::vector<EntryPattern> patterns_;
  std::unordered_map<std::string, uint32_t> by_text_;
  // By the TextHash hash of the first word, or of the beginning looked for.
  std::unordered_map<uint64_t, std::vector<uint32_t>> by_first_;
  std::vector<uint64_t> filter_ = std::vector<uint64_t>(kFilterBits / 64);
  // Per first byte, the lengths below kShortPrefix of the beginnings looked
  // for (bit L for length L); beginnings as long or longer, by id.
  std::array<uint64_t, 256> prefix_lengths_{};
  std::vector<uint32_t> long_prefixes_;
  int32_t max_gap_ = RunSettings{}.max_gap;
  size_t window_tail_ = 0;
};

}  // namespace brixtel
