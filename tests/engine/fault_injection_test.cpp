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
#include "Sanitized.h"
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
    if (point.step == FileStep::kRename && point.leaf != "result_collo.txt") {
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

TEST(FaultInjectionTest, NodeFileFailureInTheScanCostsOneCollocationAndTheRunGoesOn) {
  // 50,000 distinct listed texts (comments of list 4: found, claimed by no
  // list) fill the node cache; the first write beyond it fails.
  test::ProfileBed bed;
  std::string list;
  std::string text;
  for (int i = 0; i < 50000; ++i) {
    const std::string collocation = "q" + test::letters_of(i) + " z";
    list += "# " + collocation + "\r\n";
    text += collocation + (i % 10 == 9 ? ".\n" : " ");
  }
  bed.dir.write("BaseCollo4.txt", list);
  bed.dir.write("bulk.txt", text);
  bed.ctx().G_BASEWRDMAX = 4;
  {
    test::FaultPlan plan({FileStep::kWrite, "tree.dvp", 1});
    ASSERT_TRUE(bed.run({"bulk.txt"}));
    ASSERT_TRUE(plan.fired());
  }
  std::vector<std::string> lost;
  for (const std::string& line : bed.host.pane)
    if (line.rfind(" ERROR Collocation:::q", 0) == 0) lost.push_back(line);
  EXPECT_EQ(lost.size(), 1u);
  const std::string total = " \tNumber of collocations: 49,999";
  EXPECT_NE(std::find(bed.host.pane.begin(), bed.host.pane.end(), total), bed.host.pane.end());
  EXPECT_NE(bed.dir.read("result_collo.txt").find(" ...Finished\r\n"), std::string::npos);
  EXPECT_FALSE(bed.scratch_files_left());
}

}  // namespace
}  // namespace brixtel
