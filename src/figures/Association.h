// Measures of how strongly words go together (a sequence against its parts)
// and of keyness (an item's frequency in a corpus against a reference
// corpus). Pure functions over counts; the candidates table and the keyness
// table report them.
#pragma once

#include <cstdint>
#include <string_view>

namespace brixtel {

// The counts of a sequence xy and of its parts x and y in a corpus of
// `words` running words.
struct PairCounts {
  int64_t joint = 0;  // f_xy
  int64_t first = 0;  // f_x
  int64_t second = 0; // f_y
  int64_t words = 0;  // N
};

// Pointwise mutual information log2(O / E), E = f_x f_y / N; 0 when a count is 0.
double mutual_information(const PairCounts& counts);

// (O - E) / sqrt(O); 0 when O is 0.
double t_score(const PairCounts& counts);

// 14 + log2(2 f_xy / (f_x + f_y)) (Rychly 2008); 0 when f_xy is 0.
double log_dice(const PairCounts& counts);

// Log-likelihood G2 = 2 sum O ln(O / E) over the four cells of a 2 x 2 table
// of counts (rows and columns summed for E; a cell of 0 adds nothing).
double log_likelihood(int64_t o11, int64_t o12, int64_t o21, int64_t o22);

// G2 of x followed by y against x and y apart: the cells f_xy, f_x - f_xy,
// f_y - f_xy and the rest of the corpus.
double log_likelihood(const PairCounts& counts);

// An item's frequency in a corpus against a reference corpus.
struct KeyCounts {
  int64_t frequency = 0;
  int64_t words = 0;
  int64_t reference_frequency = 0;
  int64_t reference_words = 0;
};

// G2 of the item in the corpus against the reference (Rayson & Garside
// 2000), four-term: the item's counts and the rest of each corpus.
double log_likelihood(const KeyCounts& counts);

// log2 of the ratio of the relative frequencies (Hardie 2014). A frequency
// of 0 is taken as 0.5, so that an item found in one corpus only still has
// a finite ratio; 0 when both are 0 or a corpus has no words.
double log_ratio(const KeyCounts& counts);

// (relative frequency - reference's) / reference's x 100 (Gabrielatos &
// Marchi 2012), a frequency of 0 taken as 0.5 as for the log ratio.
double percent_difference(const KeyCounts& counts);

// "***" for p < 0.001 (G2 at least 10.83), "**" for p < 0.01 (6.63), "*" for
// p < 0.05 (3.84), "" otherwise: chi-square with one degree of freedom.
std::string_view significance(double g2);

}  // namespace brixtel
