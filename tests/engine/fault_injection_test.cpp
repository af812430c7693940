// File steps failing in the middle of a profiling run that writes its counts
// back into the lists: every kind of step on every file the run touches, at
// its first and at its last occurrence. The run ends with the error's text,
// every list is either as it was or completely updated, and the same engine's
// next run starts afresh.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FaultPlan.h"
#include "ProfileBed.h"
#include "ResultText.h"
#include "io/IoError.h"

namespace brixtel {
namespace {

std::string temp_of(const std::string& list) { return list.substr(0, list.size() - 4) + ".tmp"; }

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
    if (point.step == FileStep::kRename) {
      // A list that cannot be replaced stays; its new content waits beside it.
      EXPECT_EQ(error, "");
      const std::string logged = "ERROR Couldn't replace " + bed.dir.file(point.leaf) + ", new content kept in " +
                                 bed.dir.file(temp_of(point.leaf));
      EXPECT_NE(std::find(bed.host.pane.begin(), bed.host.pane.end(), logged), bed.host.pane.end());
    } else {
      EXPECT_NE(error.find(bed.dir.path()), std::string::npos) << error;
      EXPECT_NE(error.find(point.leaf), std::string::npos) << error;
    }
    for (const std::string& list : test::kProfileLists) {
      const std::string now = bed.dir.read(list);
      const std::string updated = test::profile_data("expected/update1_" + list);
      EXPECT_TRUE(now == test::profile_data(list) || now == updated) << list << " is damaged:\n" << now;
      const bool kept_new_version = point.step == FileStep::kRename && point.leaf == list;
      EXPECT_EQ(bed.dir.exists(temp_of(list)), kept_new_version) << temp_of(list);
      if (kept_new_version) {
        EXPECT_EQ(bed.dir.read(temp_of(list)), updated);
      }
    }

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
