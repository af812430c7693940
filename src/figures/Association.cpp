/*
 * Turns raw counts into association scores for word pairs and keyness scores for a word in two
 * corpora. The pair scores compare the joint count with the one chance would give, except
 * log_dice, which leaves corpus size out. The two count-struct overloads of log_likelihood only
 * lay out a 2x2 table for the four-cell one. Counts that cannot be scored give 0.0, so a 0.0 may
 * also mean "no score".
 */
#include "figures/Association.h"

#include <cmath>

namespace brixtel {

namespace {

constexpr double kZeroStandIn = 0.5;

// Multiplies as doubles, so large counts cannot overflow an integer. 20 and 40 in 1000 words give
// 0.8.
double expected(const PairCounts& c) {
  return static_cast<double>(c.first) * static_cast<double>(c.second) / static_cast<double>(c.words);
}

bool complete(const PairCounts& c) { return c.joint > 0 && c.first > 0 && c.second > 0 && c.words > 0; }

// An empty cell adds 0, the limit of x log x, where the logarithm itself would spoil the sum.
double term(double observed, double expected_count) {
  return observed > 0 ? observed * std::log(observed / expected_count) : 0.0;
}

// The relative frequencies of the two corpora, a frequency of 0 taken as 0.5;
// false when they cannot be compared.
bool relative_frequencies(const KeyCounts& c, double& own, double& reference) {
  if (c.words <= 0 || c.reference_words <= 0 || (c.frequency == 0 && c.reference_frequency == 0)) return false;
  const auto stand_in = [](int64_t f) { return f > 0 ? static_cast<double>(f) : kZeroStandIn; };
  own = stand_in(c.frequency) / static_cast<double>(c.words);
  reference = stand_in(c.reference_frequency) / static_cast<double>(c.reference_words);
  return true;
}

}  // namespace

double mutual_information(const PairCounts& counts) {
  if (!complete(counts)) return 0.0;
  return std::log2(static_cast<double>(counts.joint) / expected(counts));
}

// Negative when the pair is rarer than chance: joint 8 against 0.8 expected gives 7.2 / sqrt(8),
// about 2.55.
double t_score(const PairCounts& counts) {
  if (!complete(counts)) return 0.0;
  const double observed = static_cast<double>(counts.joint);
  return (observed - expected(counts)) / std::sqrt(observed);
}

double log_dice(const PairCounts& counts) {
  if (counts.joint <= 0) return 0.0;
  // Reaches its ceiling of 14 when neither word occurs without the other, as joint, first and
  // second are then equal.
  return 14.0 + std::log2(2.0 * static_cast<double>(counts.joint) /
                          static_cast<double>(counts.first + counts.second));
}

double log_likelihood(int64_t o11, int64_t o12, int64_t o21, int64_t o22) {
  const double a = static_cast<double>(o11), b = static_cast<double>(o12);
  const double c = static_cast<double>(o21), d = static_cast<double>(o22);
  const double n = a + b + c + d;
  if (n <= 0) return 0.0;
  const double row1 = a + b, row2 = c + d, col1 = a + c, col2 = b + d;
  const double sum = term(a, row1 * col1 / n) + term(b, row1 * col2 / n) + term(c, row2 * col1 / n) +
                     term(d, row2 * col2 / n);
  return 2.0 * sum;
}

double log_likelihood(const PairCounts& counts) {
  if (!complete(counts)) return 0.0;
  const int64_t only_first = counts.first - counts.joint;
  const int64_t only_second = counts.second - counts.joint;
  // The last cell is the remainder, so the four add up to words: 8, 12, 32 and 948 for joint 8,
  // first 20, second 40, words 1000.
  return log_likelihood(counts.joint, only_first, only_second, counts.words - counts.joint - only_first - only_second);
}

double log_likelihood(const KeyCounts& counts) {
  if (counts.words <= 0 || counts.reference_words <= 0) return 0.0;
  return log_likelihood(counts.frequency, counts.reference_frequency, counts.words - counts.frequency,
                        counts.reference_words - counts.reference_frequency);
}

double log_ratio(const KeyCounts& counts) {
  double own = 0, reference = 0;
  if (!relative_frequencies(counts, own, reference)) return 0.0;
  // Each step of 1 is a doubling: 8 against 0 in corpora of equal size counts as 8 / 0.5 = 16,
  // giving 4.
  return std::log2(own / reference);
}

double percent_difference(const KeyCounts& counts) {
  double own = 0, reference = 0;
  if (!relative_frequencies(counts, own, reference)) return 0.0;
  return (own - reference) / reference * 100.0;
}

// Tests the highest threshold first, each bound included; 7.0 gives "**".
std::string_view significance(double g2) {
  if (g2 >= 10.83) return "***";
  if (g2 >= 6.63) return "**";
  if (g2 >= 3.84) return "*";
  return "";
}

}  // namespace brixtel
