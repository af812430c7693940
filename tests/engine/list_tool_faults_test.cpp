// The list tools interrupted at every file step they take (each kind of step
// on each file, at its first and its last occurrence): by the step failing
// (the file layer's fault hook) and by a stop request arriving just then.
// A move over three lists leaves the lists and its target all as they were
// or all as a clean move leaves them, never some moved; so do the head list
// and dedupe with their outputs. A failure or a stop changes nothing; a stop
// that comes while the files are being replaced lets that finish. No
// temporary file is left.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "FaultPlan.h"
#include "Sanitized.h"
#include "TempDir.h"
#include "io/IoError.h"
#include "tools/CopyHeadWords.h"
#include "tools/DuplicateRemoval.h"
#include "tools/MakeHeadWords.h"

namespace brixtel {
namespace {

using Files = std::map<std::string, std::string>;  // name → bytes; absent files are left out

struct ToolCase {
  const char* name;
  Files before;
  std::function<void(RunContext&)> run;
};

void PrintTo(const ToolCase& c, std::ostream* os) { *os << c.name; }

// The tool's folder serves as lists folder and work folder.
struct ToolBed {
  explicit ToolBed(const Files& files) {
    for (const auto& [name, bytes] : files) dir.write(name, bytes);
    ctx.G_BASEWRDMAX = 3;
  }

  // Every file but the backups, which hold an earlier version by design.
  Files files() const {
    Files found;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
      const std::string name = entry.path().filename().string();
      if (name.find("-backup") == std::string::npos) found[name] = dir.read(name);
    }
    return found;
  }

  test::TempDir dir;
  test::FakeHost host;
  RunContext ctx{host, dir.path(), dir.path()};
};

class ListToolFaultsTest : public ::testing::TestWithParam<ToolCase> {};

TEST_P(ListToolFaultsTest, EveryStepFailedOrStoppedLeavesAllFilesBeforeOrAfter) {
  const ToolCase& c = GetParam();
  Files after;
  std::vector<test::FaultPoint> points;
  {
    ToolBed clean(c.before);
    test::FaultPlan recorder;
    c.run(clean.ctx);
    ASSERT_FALSE(clean.ctx.state.FLAGS.ABORT);
    after = clean.files();
    points = recorder.first_and_last();
  }
  ASSERT_NE(after, c.before);
  ASSERT_GE(points.size(), 8u);

  for (const test::FaultPoint& point : points) {
    if (test::kSanitized && point.nth > 1) continue;
    SCOPED_TRACE(point.describe());
    {
      SCOPED_TRACE("failed");
      ToolBed bed(c.before);
      bool failed = false;
      {
        test::FaultPlan plan(point);
        try {
          c.run(bed.ctx);
        } catch (const IoError&) {
          failed = true;
        }
      }
      EXPECT_EQ(bed.files(), failed ? c.before : after);
    }
    {
      SCOPED_TRACE("stopped");
      ToolBed bed(c.before);
      {
        test::FaultPlan plan(point, [&bed] { bed.ctx.stop.request(); });
        c.run(bed.ctx);
      }
      const bool stopped = bed.ctx.state.FLAGS.ABORT;
      EXPECT_EQ(bed.files(), stopped ? c.before : after);
      if (stopped) {
        EXPECT_EQ(bed.host.pane.back(), " Stopped.");
      }
    }
  }
}

copy_head_words::CopyHeadWordsSettings move_settings() {
  copy_head_words::CopyHeadWordsSettings settings;
  settings.FilterNum = "1";
  return settings;
}

const Files kLists = {
    {"BaseCollo1.txt", "make a decision 1\n\tmade a decision 2\nkeep calm 0\n"},
    {"BaseCollo2.txt", "take part 3\n\ttook part 1\nlook up 2\n"},
    {"BaseCollo3.txt", "carry out 1\n"},
};

Files with(Files files, const std::string& name, const std::string& bytes) {
  files[name] = bytes;
  return files;
}

INSTANTIATE_TEST_SUITE_P(
    Tools, ListToolFaultsTest,
    ::testing::Values(
        ToolCase{"MoveOverThreeLists", with(kLists, "basecollo_user.txt", "older 5\r\n"),
                 [](RunContext& ctx) { copy_head_words::COPYOKCLICK(ctx, move_settings()); }},
        ToolCase{"MoveIntoOneOfTheLists", kLists,
                 [](RunContext& ctx) {
                   copy_head_words::CopyHeadWordsSettings settings = move_settings();
                   settings.FileCopyTo = "BaseCollo2";
                   copy_head_words::COPYOKCLICK(ctx, settings);
                 }},
        ToolCase{"HeadList", with(kLists, "headCollo.txt", "older 5"),
                 [](RunContext& ctx) { make_head_words::COPYOKCLICK(ctx, make_head_words::MakeHeadWordsSettings()); }},
        ToolCase{"Dedupe", with(with(kLists, "BaseCollo3.txt", "take part 1\n\ttaking part 2\n"), "BaseCollo_new.txt", "older\r\n"),
                 [](RunContext& ctx) { CLEANCOLLOCATIONS(ctx); }}),
    [](const ::testing::TestParamInfo<ToolCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace brixtel
