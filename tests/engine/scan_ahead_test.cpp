/*
 * Tests a queue of numbered jobs that helper threads may run before the caller asks for them. The
 * caller adds jobs, gets their numbers back, and awaits them in order; a job's result may be read
 * once its await returns. The tests also hold the helpers to a limited lead over the caller, pass
 * a job's exception on at its own await, and check that destruction ends the threads.
 */
#include "scan/ScanAhead.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <vector>

#include "core/UsableCores.h"

namespace brixtel {
namespace {

struct AheadCase {
  // With no helpers there is no other thread, so the jobs have to run on the caller's own.
  size_t jobs;
  size_t helpers;
  size_t max_ahead;
};

class ScanAheadCaseTest : public ::testing::TestWithParam<AheadCase> {};

TEST_P(ScanAheadCaseTest, EveryJobRunsOnceAndIsDoneWhenAwaited) {
  const AheadCase c = GetParam();
  std::vector<std::atomic<int>> runs(c.jobs);
  // Plain values, not atomics: the await alone must make a job's write visible here. As i * i + 1
  // is never 0, a job that did not run shows.
  std::vector<size_t> results(c.jobs, 0);
  // Declared after the vectors the jobs write to, so it is destroyed before them.
  ScanAhead ahead(c.helpers, c.max_ahead);
  for (size_t i = 0; i < c.jobs; ++i)
    EXPECT_EQ(ahead.add([&runs, &results, i] {
      ++runs[i];
      results[i] = i * i + 1;
    }),
              i);
  for (size_t i = 0; i < c.jobs; ++i) {
    ahead.await(i);
    EXPECT_EQ(results[i], i * i + 1) << "job " << i;
  }
  for (size_t i = 0; i < c.jobs; ++i) EXPECT_EQ(runs[i].load(), 1) << "job " << i;
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScanAheadCaseTest,
                         ::testing::Values(AheadCase{1, 0, 1}, AheadCase{5, 0, 1}, AheadCase{200, 1, 64},
                                           AheadCase{200, 3, 1}, AheadCase{3, 3, 64}));

TEST(ScanAheadTest, JobsAddedWhileOthersRunKeepTheirOrder) {
  std::vector<int> order;
  std::vector<int> results(300, -1);
  ScanAhead ahead(2, 8);
  for (int round = 0; round < 3; ++round) {
    size_t first = 0;
    for (int i = 0; i < 100; ++i) {
      const size_t job = ahead.add([&results, round, i] { results[static_cast<size_t>(round * 100 + i)] = round; });
      // Numbers run on across rounds, so the second round starts at job 100, not at 0.
      if (i == 0) first = job;
    }
    for (size_t i = first; i < first + 100; ++i) {
      ahead.await(i);
      order.push_back(results[i]);
    }
  }
  for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], static_cast<int>(i / 100)) << i;
}

TEST(ScanAheadTest, HelpersStayWithinTheirLeadOfTheCaller) {
  std::atomic<size_t> highest{0};
  ScanAhead ahead(2, 4);
  for (size_t i = 0; i < 100; ++i) ahead.add([&highest, i] { highest = std::max(highest.load(), i); });
  ahead.await(0);
  // Give the helpers time to run as far as they may.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // With job 0 awaited and a lead of 4, job 4 is the last that may have started.
  EXPECT_LE(highest.load(), 4u);
}

TEST(ScanAheadTest, AJobsExceptionReachesTheCallerAtThatJob) {
  ScanAhead ahead(1, 64);
  for (size_t i = 0; i < 10; ++i)
    ahead.add([i] {
      if (i == 6) throw std::runtime_error("job six");
    });
  // A helper may have run job 6 by now, but its exception must wait for its own await.
  for (size_t i = 0; i < 6; ++i) EXPECT_NO_THROW(ahead.await(i));
  EXPECT_THROW(ahead.await(6), std::runtime_error);
  EXPECT_NO_THROW(ahead.await(7));
}

TEST(ScanAheadTest, LeavingEarlyStopsAndJoinsTheHelpers) {
  std::atomic<int> ran{0};
  {
    ScanAhead ahead(3, 8);
    for (int i = 0; i < 1000; ++i) ahead.add([&ran] { ++ran; });
    ahead.await(2);
  }
  // Read after the block, when the helpers are joined and the count can no longer move.
  const int after = ran.load();
  EXPECT_GE(after, 3);
  EXPECT_LE(after, 3 + 8 + 3);  // at most the lead, plus a job under way per helper
}

TEST(ScanAheadTest, HelpersForAThreadBudget) {
  // The budget includes the calling thread, so 4 threads mean 3 helpers.
  EXPECT_EQ(ScanAhead::helpers_for(1), 0u);
  EXPECT_EQ(ScanAhead::helpers_for(4), 3u);
  // The default is a thread a core the process may run on: its mask and CPU quota, not the machine's count.
  EXPECT_EQ(ScanAhead::helpers_for(0), usable_cores() - 1);
}

}  // namespace
}  // namespace brixtel
