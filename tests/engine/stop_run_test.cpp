// Stopping a run through its stop request, at a block of lines, between
// files and between the phases of the report, and runs that fail: none of
// them leaves a result file of its own, scratch files or changed lists, and
// an older result of the same name stays as it was. The updated lists wait
// until the result file is complete, so the report stops at every phase with
// or without an update.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "FaultPlan.h"
#include "ProfileBed.h"
#include "io/PathText.h"
#include "io/IoError.h"
#include "io/TextFile.h"

namespace brixtel {
namespace {

namespace fs = std::filesystem;

constexpr const char* kOlderResult = "an older result\r\n";

// Asks the run to stop at the first log line that begins with stop_at, or
// at the first move of the progress bar when stop_at is kAtProgress.
constexpr const char* kAtProgress = "(progress)";

class StoppingHost : public test::FakeHost {
 public:
  int add_log_line(std::string_view text) override {
    if (!stop_at.empty() && text.starts_with(stop_at)) stop->request();
    if (!arm_at.empty() && text.starts_with(arm_at)) stop_at = kAtProgress;
    return FakeHost::add_log_line(text);
  }
  void set_progress(int percent) override {
    if (stop_at == kAtProgress) stop->request();
    FakeHost::set_progress(percent);
  }

  StopRequest* stop = nullptr;
  std::string stop_at;  // empty: never
  std::string arm_at;   // a log line from which on the stop comes at the next move of the bar
};

class StopRunTest : public ::testing::Test {
 protected:
  StopRunTest() {
    host.stop = &engine.context().stop;
    for (const std::string& name : test::kProfileLists) dir.write(name, test::profile_data(name));
    for (const std::string& name : test::kProfileEssays) dir.write(name, test::profile_data(name));
    dir.write("result_collo.txt", kOlderResult);
    engine.context().G_SAVENAME = dir.file("result_collo.txt");
  }

  bool run(const std::vector<std::string>& inputs) {
    host.files.clear();
    for (const std::string& input : inputs) host.files.push_back(dir.file(input));
    return engine.PROCESS_FILESCLICK();
  }
  int count_in_pane(const std::string& start) const {
    int n = 0;
    for (const std::string& line : host.pane) n += line.starts_with(start) ? 1 : 0;
    return n;
  }
  // Nothing of the run is left: no scratch file and no temporary result.
  void expect_nothing_left() const {
    EXPECT_FALSE(dir.exists("tree.dvp"));
    EXPECT_FALSE(dir.exists("temp$$$.dvp"));
    EXPECT_TRUE(dir.hidden().empty());
  }
  void expect_lists_unchanged() const {
    for (const std::string& name : test::kProfileLists) EXPECT_EQ(dir.read(name), test::profile_data(name)) << name;
  }

  test::TempDir dir;
  StoppingHost host;
  Engine engine{host, dir.path(), dir.path()};
};

struct StopCase {
  const char* name;
  const char* stop_at;
  bool big_input;       // one input of many blocks of lines instead of the three essays
  int files_logged;     // "Input File Name" lines before the stop
};

class StopPointTest : public StopRunTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopPointTest, StoppedRunLeavesNoResultAndTheListsAsTheyWere) {
  const StopCase& c = GetParam();
  host.stop_at = c.stop_at;
  std::vector<std::string> inputs = test::kProfileEssays;
  if (c.big_input) {
    std::string text;
    for (int i = 0; i < 5000; ++i) text += "We make a decision and take part.\r\n";
    dir.write("big.txt", text);
    inputs = {"big.txt"};
  }
  // Counts would be written back into the lists had the run ended.
  engine.context().settings.Udate_Basewords = true;

  EXPECT_FALSE(run(inputs));

  EXPECT_TRUE(engine.stopped());
  EXPECT_EQ(host.pane.back(), " Stopped.");
  EXPECT_EQ(count_in_pane(" Input File Name: "), c.files_logged);
  EXPECT_EQ(dir.read("result_collo.txt"), kOlderResult);
  expect_nothing_left();
  expect_lists_unchanged();
  EXPECT_TRUE(host.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Points, StopPointTest,
    ::testing::Values(StopCase{"AtABlockOfLines", kAtProgress, true, 0},
                      StopCase{"BetweenFiles", " Input File Name: ", false, 1},
                      StopCase{"AfterTheRunTotals", " ----------------------------------------", false, 3}),
    [](const ::testing::TestParamInfo<StopCase>& row) { return std::string(row.param.name); });

TEST_F(StopRunTest, ReportStopsBetweenPhasesAlsoAfterTheListsWereUpdated) {
  // The list sizes are logged after the lists have been loaded (and, with
  // --update, their new versions written) and the store sorted.
  engine.context().settings.sortbyfreq = true;
  for (const bool update : {false, true}) {
    SCOPED_TRACE(update ? "update" : "no update");
    engine.context().stop.clear();
    engine.context().settings.Udate_Basewords = update;
    host.stop_at = " Number of Basecollo1.txt types";
    EXPECT_FALSE(run(test::kProfileEssays));
    EXPECT_TRUE(engine.stopped());
    EXPECT_EQ(host.pane.back(), " Stopped.");
    EXPECT_EQ(dir.read("result_collo.txt"), kOlderResult);
    expect_nothing_left();
    expect_lists_unchanged();
  }
}

TEST_F(StopRunTest, BatchRunStoppedAtItsSecondFileKeepsTheFirstResultWhole) {
  engine.context().settings.BatchFiles = true;
  // Asked for as the second file's scan begins, once the first report has ended.
  host.arm_at = " ...Finished";
  EXPECT_FALSE(run(test::kProfileEssays));
  EXPECT_TRUE(engine.stopped());
  EXPECT_NE(dir.read("essay1_collo.txt").find(" ...Finished\r\n"), std::string::npos);
  EXPECT_FALSE(dir.exists("essay2_collo.txt"));
  EXPECT_TRUE(dir.hidden().empty());
  EXPECT_FALSE(dir.exists("tree.dvp"));
  EXPECT_FALSE(dir.exists("temp$$$.dvp"));
}

TEST_F(StopRunTest, FailedRunLeavesTheOlderResult) {
  {
    const test::FaultPlan plan({FileStep::kRead, "essay2.txt", 1});
    EXPECT_THROW(run(test::kProfileEssays), IoError);
  }
  EXPECT_FALSE(engine.stopped());
  EXPECT_EQ(dir.read("result_collo.txt"), kOlderResult);
  EXPECT_TRUE(dir.hidden().empty());

  // A result that cannot be put in place under its name fails the run too.
  {
    const test::FaultPlan plan({FileStep::kRename, "result_collo.txt", 1});
    EXPECT_THROW(run(test::kProfileEssays), IoError);
  }
  EXPECT_EQ(dir.read("result_collo.txt"), kOlderResult);
  EXPECT_TRUE(dir.hidden().empty());

  EXPECT_TRUE(run(test::kProfileEssays));
  EXPECT_NE(dir.read("result_collo.txt").find(" ...Finished\r\n"), std::string::npos);
  expect_nothing_left();
}

// The tables are started once the lists are loaded and written while the
// report goes on: a report stopped or failed after that leaves the tables
// folder as it was before the run, and no folder where there was none.
TEST_F(StopRunTest, ReportEndedAfterTheTablesStartedLeavesTheTablesAsTheyWere) {
  engine.context().settings.save_tables = true;
  engine.context().settings.save_workbook = true;
  const std::string folder = dir.file("result_collo_tables");
  const auto tables = [&folder] {
    std::map<std::string, std::string> files;
    if (fs::exists(folder))
      for (const auto& entry : fs::directory_iterator(folder)) files[path_text(entry.path().filename())] = read_file(path_text(entry.path()));
    return files;
  };
  for (const bool earlier_tables : {false, true}) {
    SCOPED_TRACE(earlier_tables ? "earlier tables" : "no tables before");
    if (earlier_tables) {
      ASSERT_TRUE(run(test::kProfileEssays));
    }
    const auto before = tables();
    ASSERT_EQ(before.size(), earlier_tables ? 6u : 0u);

    host.stop_at = " Number of Basecollo1.txt types";
    EXPECT_FALSE(run(test::kProfileEssays));
    EXPECT_TRUE(engine.stopped());
    EXPECT_EQ(tables(), before);
    EXPECT_EQ(fs::exists(folder), earlier_tables);
    host.stop_at.clear();
    engine.context().stop.clear();

    {
      const test::FaultPlan plan({FileStep::kRename, "result_collo.txt", 1});
      EXPECT_THROW(run(test::kProfileEssays), IoError);
    }
    EXPECT_EQ(tables(), before);
    EXPECT_EQ(fs::exists(folder), earlier_tables);
  }
}

}  // namespace
}  // namespace brixtel
