/*
 * Checks association and keyness measures against worked values. One table pairs calls with
 * expected results and a single loop runs them; a second test ties the pair form of log-likelihood
 * to its four-cell form, and a third fixes where the significance marks change. The tests share no
 * fixture or state.
 */
#include "figures/Association.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace brixtel {
namespace {

// Published figures of each measure, and the edges where a count is 0.
struct Figure {
  std::string name;
  // Wrapping the call lets one table hold measures that take different kinds of counts; nothing is
  // computed until the loop calls it.
  std::function<double()> measure;
  double expected;
  // Largest absolute difference allowed; 0.0 asks for the exact value.
  double tolerance;
};

TEST(AssociationTest, MeasuresGiveThePublishedFigures) {
  // Two rows worked by hand: logDice 3/3000/3000 is 14 + log2(2 * 3 / 6000), about 4.034, and the
  // log ratio of 4 against 0 in equal corpora is log2(4 / 0.5) = 3.
  const std::vector<Figure> figures = {
      {"logDice 8/389/230", [] { return log_dice({8, 389, 230, 1000000}); }, 8.726204, 1e-6},
      {"logDice of identical counts is 14", [] { return log_dice({300, 300, 300, 1000000}); }, 14.0, 1e-12},
      {"logDice 3/3000/3000", [] { return log_dice({3, 3000, 3000, 1000000}); }, 4.034216, 1e-6},
      {"logDice 300/3000/3000", [] { return log_dice({300, 3000, 3000, 1000000}); }, 10.67807, 1e-5},
      {"MI 702/1183/1251 in 5,763,049", [] { return mutual_information({702, 1183, 1251, 5763049}); }, 11.41663, 1e-5},
      {"t-score 702/1183/1251", [] { return t_score({702, 1183, 1251, 5763049}); },
       (702.0 - 1183.0 * 1251.0 / 5763049.0) / std::sqrt(702.0), 1e-9},
      {"keyness G2 288/92,965 against 114,099/104,570,472",
       [] { return log_likelihood(KeyCounts{288, 92965, 114099, 104570472}); }, 228.02, 5e-3},
      {"log ratio of 0.0006 against 0.0002", [] { return log_ratio({6, 10000, 2, 10000}); }, std::log2(3.0), 1e-12},
      {"%DIFF of 0.0006 against 0.0002", [] { return percent_difference({6, 10000, 2, 10000}); }, 200.0, 1e-9},
      {"log ratio with none in the reference takes 0.5", [] { return log_ratio({4, 1000, 0, 1000}); }, 3.0, 1e-12},
      {"log ratio with none in the corpus takes 0.5", [] { return log_ratio({0, 1000, 2, 1000}); }, -2.0, 1e-12},
      {"log ratio of an item in neither", [] { return log_ratio({0, 1000, 0, 1000}); }, 0.0, 0.0},
      {"G2 of an even split is 0", [] { return log_likelihood(KeyCounts{10, 1000, 10, 1000}); }, 0.0, 1e-9},
      {"MI of a pair never seen", [] { return mutual_information({0, 5, 5, 100}); }, 0.0, 0.0},
  };
  for (const Figure& figure : figures) EXPECT_NEAR(figure.measure(), figure.expected, figure.tolerance) << figure.name;
}

TEST(AssociationTest, PairLogLikelihoodIsTheTableOfItsFourCells) {
  // x y 10 times in 1,000 words, x 20 and y 30 times in all.
  const PairCounts pair{10, 20, 30, 1000};
  // The cells are 10 together, 20 - 10 = 10 for x without y, 30 - 10 = 20 for y without x, and
  // 1000 - 10 - 10 - 20 = 960 with neither.
  EXPECT_DOUBLE_EQ(log_likelihood(pair), log_likelihood(10, 10, 20, 960));
  EXPECT_GT(log_likelihood(pair), 0.0);
  // A pair found exactly as often as chance says has no association.
  EXPECT_NEAR(log_likelihood(PairCounts{1, 10, 100, 1000}), 0.0, 1e-9);
}

// A value equal to a threshold already earns its mark: 3.84 gives one star, 3.83 none. Beyond
// 10.83 the marks stay at three.
TEST(AssociationTest, SignificanceMarksFollowTheCriticalValues) {
  EXPECT_EQ(significance(3.83), "");
  EXPECT_EQ(significance(3.84), "*");
  EXPECT_EQ(significance(6.63), "**");
  EXPECT_EQ(significance(10.83), "***");
  EXPECT_EQ(significance(228.02), "***");
}

}  // namespace
}  // namespace brixtel
