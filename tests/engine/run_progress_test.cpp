// The progress of a whole run: the byte share over files of different
// sizes, moving forward only, the time left guessed from the pace so far,
// and reports sent only when they moved on; and a real run over three files
// reporting each file in turn up to 100 %.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "ProfileBed.h"
#include "core/RunProgress.h"

namespace brixtel {
namespace {

using Clock = OverallProgress::Clock;
using std::chrono::milliseconds;

struct Step {
  size_t index;
  double fraction;
  int ms;  // since the start
  bool sent;
  int32_t file;
  int64_t bytes_done;
  int32_t percent;
  int32_t seconds_left;
};

// Files of 100, 300 and 600 bytes.
TEST(OverallProgressTest, SharesOfAllBytesMovingForwardOnly) {
  const std::vector<Step> steps = {
      {0, 0.0, 0, true, 1, 0, 0, -1},          // the first file begins
      {0, 0.5, 100, true, 1, 50, 5, -1},       // too early to guess the time left
      {0, 0.5004, 200, false, 1, 50, 5, -1},   // same tenth of a percent, too soon
      {0, 0.5004, 1200, true, 1, 50, 5, 23},   // later: sent again, 1.2 s for 5 %
      {1, 0.0, 1500, true, 2, 100, 10, 14},    // a new file: sent at once
      {1, 0.5, 2000, true, 2, 250, 25, 6},     // 2 s for a quarter: 6 s left
      {0, 1.0, 2100, false, 2, 250, 25, 6},    // going back changes nothing
      {2, 1.0, 4000, true, 3, 1000, 100, 0},   // the end
      {1, 0.1, 4100, false, 3, 1000, 100, 0},  // and stays there
  };
  OverallProgress progress;
  const Clock::time_point t0 = Clock::now();
  progress.start({100, 300, 600}, t0);
  EXPECT_EQ(progress.report().files, 3);
  EXPECT_EQ(progress.report().bytes_total, 1000);
  for (size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    SCOPED_TRACE("step " + std::to_string(i));
    EXPECT_EQ(progress.advance(s.index, s.fraction, t0 + milliseconds(s.ms)), s.sent);
    const RunProgress& r = progress.report();
    EXPECT_EQ(r.file, s.file);
    EXPECT_EQ(r.bytes_done, s.bytes_done);
    EXPECT_EQ(r.percent, s.percent);
    EXPECT_EQ(r.seconds_left, s.seconds_left);
  }
}

TEST(OverallProgressTest, EmptyFilesAreCountedByFilesAndUnknownFilesIgnored) {
  OverallProgress progress;
  const Clock::time_point t0 = Clock::now();
  progress.start({0, 0}, t0);
  EXPECT_TRUE(progress.advance(0, 1.0, t0));
  EXPECT_EQ(progress.report().percent, 50);
  EXPECT_FALSE(progress.advance(5, 0.5, t0));
  EXPECT_EQ(progress.report().file, 1);
  progress.start({10}, t0);  // a new run starts afresh
  EXPECT_EQ(progress.report().percent, 0);
  EXPECT_EQ(progress.report().file, 0);
}

TEST(RunProgressReportTest, ThreeFileRunReportsEachFileInTurnUpTo100) {
  for (const bool batch : {false, true}) {
    SCOPED_TRACE(batch ? "batch" : "combined");
    test::ProfileBed bed;
    bed.ctx().settings.BatchFiles = batch;
    int64_t total = 0;
    for (const std::string& name : test::kProfileEssays) {
      total += static_cast<int64_t>(std::filesystem::file_size(bed.dir.file(name)));
    }
    ASSERT_TRUE(bed.run());
    const std::vector<RunProgress>& reports = bed.host.run_progress;
    ASSERT_FALSE(reports.empty());
    std::vector<int32_t> files_seen;
    for (size_t i = 0; i < reports.size(); ++i) {
      const RunProgress& r = reports[i];
      EXPECT_EQ(r.files, 3);
      EXPECT_EQ(r.bytes_total, total);
      if (i > 0) {
        EXPECT_GE(r.bytes_done, reports[i - 1].bytes_done);
        EXPECT_GE(r.percent, reports[i - 1].percent);
      }
      if (files_seen.empty() || files_seen.back() != r.file) files_seen.push_back(r.file);
    }
    EXPECT_EQ(files_seen, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(reports.back().percent, 100);
    EXPECT_EQ(reports.back().bytes_done, total);
  }
}

}  // namespace
}  // namespace brixtel
