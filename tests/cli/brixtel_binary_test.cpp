// The real `brixtel` program: exit statuses and what reaches its two streams.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ChildProgram.h"
#include "SystemNames.h"
#include "TempDir.h"

namespace {

// Starts the built program through the system's shell, so that exit statuses, argument splitting
// and the real streams take part in the test.
class BrixtelProgramTest : public ::testing::Test {
 protected:
  // Runs the program in the test's folder; its streams go to files there.
  int run(const std::string& args) {
#ifdef _WIN32
    // cd needs /d to change the drive as well. The blank before > matters: after an argument
    // ending in a digit, as in "--off 2", the shell would take that digit for a stream number.
    const std::string command =
        "cd /d \"" + dir.path() + "\" && \"" BRIXTEL_PROGRAM "\" " + args + " >stdout.txt 2>stderr.txt";
#else
    const std::string command =
        "cd '" + dir.path() + "' && '" BRIXTEL_PROGRAM "' " + args + " >stdout.txt 2>stderr.txt";
#endif
    // std::system gives a status in the platform's own encoding, not the bare exit code.
    return brixtel::test::exit_status(std::system(command.c_str()));
  }

  brixtel::test::TempDir dir;
};

TEST_F(BrixtelProgramTest, HelpAndUsageErrors) {
  EXPECT_EQ(run("--help"), 0);
  EXPECT_NE(dir.read("stdout.txt").find("profile"), std::string::npos);
  EXPECT_EQ(run("profile --help"), 0);
  EXPECT_NE(dir.read("stdout.txt").find("--rename-misnamed"), std::string::npos);
  EXPECT_EQ(run("profile --sort sideways essay.txt"), 2);
  EXPECT_NE(dir.read("stderr.txt").find("error: --sort takes"), std::string::npos);
}

TEST_F(BrixtelProgramTest, ProfileRunAndAStoppedRun) {
  dir.write("BaseCollo1.txt", "make a decision\t0\r\n");
  dir.write("BaseCollo2.txt", "take part\r\n");
  dir.write("BaseCollo3.txt", "look up\r\n");
  dir.write("essay.txt", "They make a decision and take part.\n");

  EXPECT_EQ(run("profile --out result essay.txt"), 0);
  // Two of the three list entries occur in the essay, "make a decision" and "take part"; "look up"
  // does not.
  EXPECT_NE(dir.read("result_collo.txt").find(" \tNumber of collocations: 2\r\n"), std::string::npos);
  const std::string line_end = brixtel::test::kStreamLineEnd;
  EXPECT_NE(dir.read("stdout.txt").find(" \tNumber of collocations: 2" + line_end), std::string::npos);
  EXPECT_EQ(dir.read("stderr.txt"), "");
  EXPECT_FALSE(dir.exists("tree.dvp"));

  // Without a result name the run does not start.
  EXPECT_EQ(run("profile essay.txt"), 1);
  // The shell empties both files at each run, so nothing of the run before can show here.
  EXPECT_EQ(dir.read("stdout.txt"), "");
  EXPECT_EQ(dir.read("stderr.txt"),
            "error: no result file named, cannot run: give --out NAME (NAME_collo.txt is written), or --batch for a "
            "result beside each input file" +
                line_end);
  EXPECT_FALSE(dir.exists("tree.dvp"));
  EXPECT_FALSE(dir.exists("temp$$$.dvp"));
}

}  // namespace
