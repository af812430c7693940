// The measures of frequency and dispersion the analysis tables report, over
// an item's counts per input file and the files' running words.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace brixtel {

// frequency / words x 1,000,000; 0 when words is 0.
double per_million(int64_t frequency, int64_t words);

// part / whole x 100; 0 when whole is 0.
double percent_of(int64_t part, int64_t whole);

// Gries's DP (2008), normalised as DP / (1 - min s_i) (Lijffijt & Gries 2012):
// DP = 1/2 sum_i |v_i / f - s_i|, v_i the count in file i, f the total of the
// counts, s_i file i's share of all running words. 0 for one file (no spread
// is possible), for no counts or for no words.
// REQUIRES: counts and file_words have the same length.
double dp_normalised(std::span<const int64_t> counts, std::span<const int64_t> file_words);

// dp_normalised of many items over the same files: the files' shares worked
// out once, and no division for a file an item is not found in. The same
// figure to the last bit.
class FileShares {
 public:
  explicit FileShares(std::span<const int64_t> file_words);
  // REQUIRES: counts has a count for each file.
  double dp_normalised(std::span<const int64_t> counts) const;

 private:
  std::vector<double> shares_;
  double min_share_ = 1.0;
  bool words_ = false;
};

// Juilland's D = 1 - (sigma / mu) / sqrt(n - 1) over the files' relative
// frequencies v_i / w_i (0 for a file of no words), sigma the population
// standard deviation, mu the mean, n the number of files; 1 when n is 1 or mu
// is 0. REQUIRES: counts and file_words have the same length.
double juilland_d(std::span<const int64_t> counts, std::span<const int64_t> file_words);

// The words of a collocation text: its runs of characters between spaces.
int32_t words_in(std::string_view text);

}  // namespace brixtel
