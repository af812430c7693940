// A stop asked for in the middle of each long phase of a run (loading and
// updating the lists, the sort, the report's lists, the tables, the workbook,
// the concordance) ends the run at once with " Stopped.": the result, the
// lists, the tables folder and the concordance file stay as they were. The
// stop is asked for from the look hook, half-way through the phase's looks.
// A stop while the library compresses the finished workbook does not wait
// for it.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "ProfileBed.h"
#include "TempDir.h"
#include "engine/Engine.h"
#include "tables/WorkbookThread.h"

namespace brixtel {
namespace {

constexpr const char* kOlderResult = "an older result\r\n";
constexpr int kFamilies = 700;  // a few looks in every phase

struct PhaseCase {
  const char* name;
  RunPhase phase;
};

class StopBed : public ::testing::Test {
 protected:
  StopBed() {
    std::string list, text;
    for (int i = 0; i < kFamilies; ++i) {
      const std::string word = "q" + test::letters_of(i);
      list += word + " za\r\n\t" + word + " zb\r\n";
      text += "we " + word + " za and " + word + " zb now.\r\n";
    }
    dir.write("BaseCollo1.txt", list);
    dir.write("essay.txt", text);
    dir.write("result_collo.txt", kOlderResult);
    ctx().G_SAVENAME = dir.file("result_collo.txt");
    RunSettings& settings = ctx().settings;
    settings.Basewrd2_on = settings.Basewrd3_on = false;
    settings.dialect = Dialect::k64;
    settings.Udate_Basewords = true;
    settings.sortbyalpha = false;
    settings.sortbyfreq = true;
    settings.save_tables = true;
    settings.save_workbook = true;
    settings.kwic_file = dir.file("kwic.tsv");
    settings.hits_per_type = 1;
    host.files = {dir.file("essay.txt")};
  }

  RunContext& ctx() { return engine.context(); }

  // The run ended stopped with every file as it was. A close gone without
  // keeps the tables' folder on Windows, where its open files keep their
  // names, until it ends.
  void expect_stopped_with_nothing_changed(const std::string& list, bool close_goes_on = false) {
    EXPECT_TRUE(engine.stopped());
    EXPECT_EQ(host.pane.back(), " Stopped.");
    EXPECT_TRUE(dir.read("result_collo.txt") == kOlderResult);
    EXPECT_TRUE(dir.read("BaseCollo1.txt") == list);
    if (!close_goes_on || test::kNamesGoWhileOpen) {
      EXPECT_FALSE(dir.exists("result_collo_tables"));
    }
    EXPECT_FALSE(dir.exists("kwic.tsv"));
    EXPECT_FALSE(dir.exists("tree.dvp"));
  }

  // Counts the looks of each phase; asks for the stop at look `stop_at` of
  // `stop_in`.
  void hook(RunPhase stop_in, int stop_at) {
    ctx().stop.set_look_hook([this, stop_in, stop_at](RunPhase phase) {
      const std::lock_guard<std::mutex> hold(mutex);  // the workbook looks on a thread of its own
      if (++looks[phase] == stop_at && phase == stop_in) ctx().stop.request();
    });
  }

  test::TempDir dir;
  test::FakeHost host;
  Engine engine{host, dir.path(), dir.path()};
  std::mutex mutex;
  std::map<RunPhase, int> looks;
};

class StopPhasesTest : public StopBed, public ::testing::WithParamInterface<PhaseCase> {};

TEST_P(StopPhasesTest, StopHalfWayThroughThePhaseEndsTheRunWithNothingChanged) {
  const RunPhase phase = GetParam().phase;
  const std::string list = dir.read("BaseCollo1.txt");
  int whole = 0;
  {
    // A run of its own in another folder counts the phase's looks.
    test::TempDir other;
    test::FakeHost other_host;
    Engine counting(other_host, other.path(), other.path());
    other.write("BaseCollo1.txt", list);
    other.write("essay.txt", dir.read("essay.txt"));
    counting.settings() = ctx().settings;
    counting.settings().kwic_file = other.file("kwic.tsv");
    counting.context().G_SAVENAME = other.file("result_collo.txt");
    other_host.files = {other.file("essay.txt")};
    std::mutex count_mutex;
    counting.context().stop.set_look_hook([&](RunPhase seen) {
      const std::lock_guard<std::mutex> hold(count_mutex);
      whole += seen == phase ? 1 : 0;
    });
    ASSERT_TRUE(counting.PROCESS_FILESCLICK());
  }
  ASSERT_GE(whole, 2);  // the phase looks inside, not only at its ends

  hook(phase, (whole + 1) / 2);
  EXPECT_FALSE(engine.PROCESS_FILESCLICK());
  // The workbook's close may be under way when the stop comes.
  expect_stopped_with_nothing_changed(list, true);
  WorkbookThread::wait_for_closes_gone_without();
  EXPECT_TRUE(dir.hidden().empty());
  EXPECT_FALSE(dir.exists("result_collo_tables"));
}

TEST_F(StopBed, AStopDuringTheWorkbooksCloseEndsTheRunWithoutWaitingForIt) {
  // The close is held until the run has ended, or for a while if the run waits.
  std::promise<void> release;
  const std::shared_future<void> released = release.get_future().share();
  std::atomic<bool> closing = false;
  std::atomic<bool> close_went_on = false;
  WorkbookThread::set_close_hook([&] {
    closing = true;
    released.wait_for(std::chrono::seconds(10));
    close_went_on = true;
  });
  ctx().stop.set_look_hook([this, &closing](RunPhase phase) {
    if (phase == RunPhase::kWorkbook && closing) ctx().stop.request();
  });
  const std::string list = dir.read("BaseCollo1.txt");
  EXPECT_FALSE(engine.PROCESS_FILESCLICK());
  EXPECT_TRUE(closing);
  EXPECT_FALSE(close_went_on) << "the run waited for the workbook's close";
  expect_stopped_with_nothing_changed(list, true);
  release.set_value();
  WorkbookThread::wait_for_closes_gone_without();
  WorkbookThread::set_close_hook({});
  EXPECT_TRUE(close_went_on);
  EXPECT_TRUE(dir.hidden().empty());
  EXPECT_FALSE(dir.exists("result_collo_tables"));
}

INSTANTIATE_TEST_SUITE_P(Phases, StopPhasesTest,
                         ::testing::Values(PhaseCase{"Lists", RunPhase::kLists}, PhaseCase{"Sort", RunPhase::kSort},
                                           PhaseCase{"Report", RunPhase::kReport},
                                           PhaseCase{"Tables", RunPhase::kTables},
                                           PhaseCase{"Workbook", RunPhase::kWorkbook},
                                           PhaseCase{"Concordance", RunPhase::kConcordance}),
                         [](const ::testing::TestParamInfo<PhaseCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace brixtel
