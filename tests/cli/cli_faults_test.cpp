// File steps failing under the commands, run in-process: the command ends
// with status 1 and the error's text, the same process runs the next command
// as usual, and the move command never leaves a list or its target half
// written, nor loses a family: each file is as it was or as a clean run left
// it, and a list without its families means a target with them.
#include <gtest/gtest.h>

#include <filesystem>

#include "CliTest.h"
#include "FaultPlan.h"

namespace brixtel::cli {
namespace {

namespace fs = std::filesystem;

class CliFaultsTest : public test::CliTest {};

TEST_F(CliFaultsTest, AFailedWriteEndsTheProfileRunAndTheNextOneRuns) {
  dir.write("BaseCollo1.txt", "make a decision\r\n");
  dir.write("BaseCollo2.txt", "take part\r\n");
  dir.write("BaseCollo3.txt", "look up\r\n");
  dir.write("essay.txt", "They make a decision and take part.\n");
  {
    test::FaultPlan plan({FileStep::kWrite, "result_collo.txt", 3}, ENOSPC);
    EXPECT_EQ(run({"profile", "--out", "result", "essay.txt"}), 1);
  }
  EXPECT_EQ(err.str(), "error: cannot write result_collo.txt: No space left on device\n");
  EXPECT_FALSE(dir.exists("tree.dvp"));
  EXPECT_FALSE(dir.exists("temp$$$.dvp"));

  EXPECT_EQ(run({"profile", "--out", "result", "essay.txt"}), 0);
  EXPECT_NE(dir.read("result_collo.txt").find(" ...Finished\r\n"), std::string::npos);
}

TEST_F(CliFaultsTest, AResultFileThatCannotBeMadeEndsTheRun) {
  dir.write("BaseCollo1.txt", "make a decision\r\n");
  dir.write("BaseCollo2.txt", "take part\r\n");
  dir.write("BaseCollo3.txt", "look up\r\n");
  dir.write("essay.txt", "They make a decision.\n");
  EXPECT_EQ(run({"profile", "--out", "missing/result", "essay.txt"}), 1);
  EXPECT_EQ(err.str(), "error: cannot create missing/result_collo.txt: No such file or directory\n");
  EXPECT_EQ(run({"profile", "--out", "essay.txt/result", "essay.txt"}), 1);
  // A file where a folder should be: Windows reports the path as not found.
#ifdef _WIN32
  EXPECT_EQ(err.str(), "error: cannot create essay.txt/result_collo.txt: No such file or directory\n");
#else
  EXPECT_EQ(err.str(), "error: cannot create essay.txt/result_collo.txt: Not a directory\n");
#endif
  EXPECT_FALSE(dir.exists("tree.dvp"));
}

TEST_F(CliFaultsTest, MoveIntoAListNeverLeavesAFileHalfWritten) {
  const std::vector<std::string> files = {"BaseCollo1.txt", "BaseCollo2.txt", "BaseCollo3.txt"};
  const std::vector<std::string> before = {"take part 2\n\ttook part 7\n\ttaking part 1\nmake a decision 1\n",
                                           "look up 1\n\tlooked up 2\n", "by the way 3\r\n"};
  const std::vector<std::string> move = {"move", "--lists", "2", "--to", "BaseCollo3", "--op", "ge", "--num", "5"};
  const auto lay_out = [&] {
    for (size_t i = 0; i < files.size(); ++i) dir.write(files[i], before[i]);
  };
  lay_out();
  std::vector<test::FaultPoint> points;
  {
    test::FaultPlan recorder;
    ASSERT_EQ(run(move), 0);
    points = recorder.first_and_last();
  }
  std::vector<std::string> after;
  for (const std::string& file : files) after.push_back(dir.read(file));
  ASSERT_NE(after[0], before[0]);
  ASSERT_NE(after[2], before[2]);

  for (const test::FaultPoint& point : points) {
    SCOPED_TRACE(point.describe());
    lay_out();
    {
      test::FaultPlan plan(point);
      EXPECT_EQ(run(move), 1);
      ASSERT_TRUE(plan.fired());
    }
    EXPECT_EQ(err.str().rfind("error: cannot ", 0), 0u) << err.str();
    for (size_t i = 0; i < files.size(); ++i) {
      const std::string now = dir.read(files[i]);
      EXPECT_TRUE(now == before[i] || now == after[i]) << files[i] << " is damaged:\n" << now;
    }
    if (dir.read(files[0]) == after[0]) {
      EXPECT_EQ(dir.read(files[2]), after[2]) << "families lost";
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(dir.path()))
      EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
    EXPECT_EQ(run({"heads", "--from", "BaseCollo1", "--to", "heads"}), 0);
  }
}

}  // namespace
}  // namespace brixtel::cli
