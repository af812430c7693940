#include "scan/ScanAhead.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace brixtel {
namespace {

struct AheadCase {
  size_t jobs;
  size_t helpers;
  size_t max_ahead;
};

class ScanAheadCaseTest : public ::testing::TestWithParam<AheadCase> {};

TEST_P(ScanAheadCaseTest, EveryJobRunsOnceAndIsDoneWhenAwaited) {
  const AheadCase c = GetParam();
  std::vector<std::atomic<int>> runs(c.jobs);
  std::vector<size_t> results(c.jobs, 0);
  ScanAhead ahead(
      c.jobs,
      [&](size_t i) {
        ++runs[i];
        results[i] = i * i + 1;
      },
      c.helpers, c.max_ahead);
  for (size_t i = 0; i < c.jobs; ++i) {
    ahead.await(i);
    EXPECT_EQ(results[i], i * i + 1) << "job " << i;
  }
  for (size_t i = 0; i < c.jobs; ++i) EXPECT_EQ(runs[i].load(), 1) << "job " << i;
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScanAheadCaseTest,
                         ::testing::Values(AheadCase{1, 0, 1}, AheadCase{5, 0, 1}, AheadCase{200, 1, 64},
                                           AheadCase{200, 3, 1}, AheadCase{3, 3, 64}));

TEST(ScanAheadTest, HelpersStayWithinTheirLeadOfTheCaller) {
  std::atomic<size_t> highest{0};
  ScanAhead ahead(
      100, [&](size_t i) { highest = std::max(highest.load(), i); }, 2, 4);
  ahead.await(0);
  // Give the helpers time to run as far as they may.
  for (int spin = 0; spin < 1000 && highest.load() < 4; ++spin) std::this_thread::yield();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_LE(highest.load(), 4u);
}

TEST(ScanAheadTest, AJobsExceptionReachesTheCallerAtThatJob) {
  ScanAhead ahead(
      10,
      [](size_t i) {
        if (i == 6) throw std::runtime_error("job six");
      },
      1, 64);
  for (size_t i = 0; i < 6; ++i) EXPECT_NO_THROW(ahead.await(i));
  EXPECT_THROW(ahead.await(6), std::runtime_error);
}

TEST(ScanAheadTest, LeavingEarlyStopsAndJoinsTheHelpers) {
  std::atomic<int> ran{0};
  {
    ScanAhead ahead(
        1000, [&](size_t) { ++ran; }, 3, 8);
    ahead.await(2);
  }
  const int after = ran.load();
  EXPECT_GE(after, 3);
  EXPECT_LE(after, 3 + 8 + 3);  // at most the lead, plus a job under way per helper
}

TEST(ScanAheadTest, HelpersForACountAndAThreadBudget) {
  EXPECT_EQ(ScanAhead::helpers_for(10, 1), 0u);
  EXPECT_EQ(ScanAhead::helpers_for(10, 4), 3u);
  EXPECT_EQ(ScanAhead::helpers_for(2, 4), 1u);
  EXPECT_EQ(ScanAhead::helpers_for(1, 4), 0u);
  EXPECT_EQ(ScanAhead::helpers_for(0, 4), 0u);
}

}  // namespace
}  // namespace brixtel
