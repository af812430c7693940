/*
 * Computes rates and dispersion in floating point; divisors that can be 0 are caught first and
 * give a fixed figure. The free dp_normalised builds a FileShares for a single call, so for many
 * items over the same files one FileShares should be built and reused.
 */
#include "figures/Measures.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace brixtel {

double per_million(int64_t frequency, int64_t words) {
  return words == 0 ? 0.0 : static_cast<double>(frequency) / static_cast<double>(words) * 1e6;
}

double percent_of(int64_t part, int64_t whole) {
  return whole == 0 ? 0.0 : static_cast<double>(part) / static_cast<double>(whole) * 100.0;
}

double dp_normalised(std::span<const int64_t> counts, std::span<const int64_t> file_words) {
  return FileShares(file_words).dp_normalised(counts);
}

// Without words shares_ stays empty, and words_ tells dp_normalised not to index it. Files of 100
// and 300 words give shares 0.25 and 0.75 and a min_share_ of 0.25.
FileShares::FileShares(std::span<const int64_t> file_words) {
  const int64_t words = std::accumulate(file_words.begin(), file_words.end(), int64_t{0});
  words_ = words != 0;
  if (!words_) return;
  for (const int64_t w : file_words) {
    shares_.push_back(static_cast<double>(w) / static_cast<double>(words));
    min_share_ = std::min(min_share_, shares_.back());
  }
}

// With shares 0.25 and 0.75, counts of 4 and 0 give (0.75 + 0.75) / 2 = 0.75, and 0.75 / (1 -
// 0.25) = 1: every hit lies in the smallest file, the most uneven spread.
double FileShares::dp_normalised(std::span<const int64_t> counts) const {
  const int64_t total = std::accumulate(counts.begin(), counts.end(), int64_t{0});
  if (counts.size() < 2 || total == 0 || !words_) return 0.0;
  double sum = 0.0;
  for (size_t i = 0; i < counts.size(); ++i) {
    // |0 / f - s_i| is s_i exactly.
    sum += counts[i] == 0 ? shares_[i] : std::abs(static_cast<double>(counts[i]) / static_cast<double>(total) - shares_[i]);
  }
  // With two files or more min_share is at most 1/2, so the divisor is not 0.
  return sum / 2.0 / (1.0 - min_share_);
}

// Two files of 100 words with counts 2 and 0 have relative frequencies 0.02 and 0, mean 0.01 and
// deviation 0.01, so D is 0. Returning early for n < 2 also keeps sqrt(n - 1) from being a divisor
// of 0.
double juilland_d(std::span<const int64_t> counts, std::span<const int64_t> file_words) {
  const size_t n = counts.size();
  if (n < 2) return 1.0;
  const auto relative = [&](size_t i) {
    return file_words[i] == 0 ? 0.0 : static_cast<double>(counts[i]) / static_cast<double>(file_words[i]);
  };
  double sum = 0.0;
  for (size_t i = 0; i < n; ++i) sum += relative(i);
  const double mean = sum / static_cast<double>(n);
  if (mean == 0.0) return 1.0;
  double squares = 0.0;
  for (size_t i = 0; i < n; ++i) squares += (relative(i) - mean) * (relative(i) - mean);
  const double sd = std::sqrt(squares / static_cast<double>(n));
  return 1.0 - sd / mean / std::sqrt(static_cast<double>(n - 1));
}

int32_t words_in(std::string_view text) {
  int32_t words = 0;
  bool in_word = false;
  // A word is counted at its first character, so leading, trailing and repeated spaces add
  // nothing.
  for (const char c : text) {
    if (c == ' ') {
      in_word = false;
    } else if (!in_word) {
      in_word = true;
      ++words;
    }
  }
  return words;
}

}  // namespace brixtel
