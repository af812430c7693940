// File steps failing in the middle of a profiling run that writes its counts
// back into the lists: every kind of step on every file the run touches, at
// its first and at its last occurrence. The run ends with the error's text,
// the lists are all as they were, no temporary
// file is left beside them, and the same engine's next run starts afresh.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "FaultPlan.h"
#include "ProfileBed.h"
#include "ResultText.h"
#include "Sanitized.h"
#include "io/IoError.h"

namespace brixtel {
namespace {

// The hidden temporary files left in the folder.
std::vector<std::string> hidden_files(const test::ProfileBed& bed) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(bed.dir.path())) {
    const std::string name = entry.path().filename().string();
    if (name[0] == '.') names.push_back(name);
  }
  return names;
}

// The result file of the bed's last run, its folder written "@ROOT@".
std::string result_text(const test::ProfileBed& bed) {
  return test::replace_all(test::mask_timing(bed.dir.read("result_collo.txt")), bed.dir.path(), "@ROOT@");
}

std::vector<test::FaultPoint> points_of_an_updating_run() {
  test::ProfileBed bed;
  bed.ctx().settings.Udate_Basewords = true;
  test::FaultPlan recorder;
  EXPECT_TRUE(bed.run());
  return recorder.first_and_last();
}

TEST(FaultInjectionTest, AFailedStepEndsTheRunAndLeavesEveryListWhole) {
  const std::vector<test::FaultPoint> points = points_of_an_updating_run();
  // Lists, their new versions, essays, result and scratch file.
  ASSERT_GE(points.size(), 30u);
  for (const test::FaultPoint& point : points) {
    // Under the sanitizers the first occurrences do; the last ones only cost time there.
    if (test::kSanitized && point.nth > 1) continue;
    SCOPED_TRACE(point.describe());
    test::ProfileBed bed;
    bed.ctx().settings.Udate_Basewords = true;
    std::string error;
    {
      test::FaultPlan plan(point);
      try {
        bed.run();
      } catch (const IoError& e) {
        error = e.what();
      }
      ASSERT_TRUE(plan.fired());
    }
    // The folder, whichever separator follows it: the journal's name is
    // made absolute, which on Windows joins with "\".
    const std::string& folder = bed.dir.path();
    EXPECT_NE(error.find(folder.substr(0, folder.size() - 1)), std::string::npos) << error;
    // A temporary file is named with its random ending.
    const std::string named = point.leaf.back() == '*' ? point.leaf.substr(0, point.leaf.size() - 1) : point.leaf;
    EXPECT_NE(error.find(named), std::string::npos) << error;
    int updated = 0;
    for (const std::string& list : test::kProfileLists) {
      const std::string now = bed.dir.read(list);
      const bool is_updated = now == test::profile_data("expected/update1_" + list);
      EXPECT_TRUE(now == test::profile_data(list) || is_updated) << list << " is damaged:\n" << now;
      updated += is_updated ? 1 : 0;
    }
    // The lists are replaced last, all or none: a run that fails changes none.
    EXPECT_EQ(updated, 0);
    EXPECT_EQ(hidden_files(bed), std::vector<std::string>{});

    // The same engine runs again as a fresh one does over the lists as they now are.
    bed.ctx().settings.Udate_Basewords = false;
    ASSERT_TRUE(bed.run());
    test::ProfileBed fresh;
    for (const std::string& list : test::kProfileLists) fresh.dir.write(list, bed.dir.read(list));
    ASSERT_TRUE(fresh.run());
    const std::string want = result_text(fresh);
    const std::string got = result_text(bed);
    EXPECT_TRUE(want == got) << test::first_difference(want, got);
    EXPECT_FALSE(bed.scratch_files_left());
  }
}

}  // namespace
}  // namespace brixtel
