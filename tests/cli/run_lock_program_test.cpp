// Two `brixtel` programs in one folder. The first is held in the middle of its
// run: its log goes into a pipe of one page that the test reads only later,
// so it waits at its first file's log lines with the folder locked. The
// second, started meanwhile, is refused with status 1 and touches nothing;
// the first, once let go, ends normally with the result a lone run gives.
// The same refusal meets a program while the test itself holds the folder.
// Commands that change the lists are, in the same way, one at a time in the
// lists' folder, whatever their work folders.
// Not on Windows: the held program is a forked child writing into a pipe;
// EnvContract.AFolderLockIsHeldUntilReleasedAndLeavesNoFile holds the lock's
// contract there.
#ifndef _WIN32
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "ResultText.h"
#include "TempDir.h"
#include "io/FolderLock.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kPatience = std::chrono::seconds(60);

class RunLockProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.write("BaseCollo1.txt", "make a decision\t0\r\n");
    dir.write("BaseCollo2.txt", "take part\r\n");
    dir.write("BaseCollo3.txt", "look up\r\n");
    dir.write("essay.txt", "They make a decision and take part.\n");
  }

  // Runs the program to its end in the test's folder (or its subfolder
  // folder); streams go to <name>.out and <name>.err there.
  int run(const std::string& name, const std::string& args, const std::string& folder = "") {
    const std::string command = "cd '" + dir.path() + folder + "' && '" BRIXTEL_PROGRAM "' " + args + " >" + name +
                                ".out 2>" + name + ".err";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Starts the program in the test's folder (or its subfolder folder)
  // without waiting for it; its standard output goes into a pipe of one
  // page, whose reading end is returned in log_fd.
  pid_t start(const std::string& name, const std::string& args, int& log_fd, const std::string& folder = "") {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) return -1;
    ::fcntl(fds[1], F_SETPIPE_SZ, 4096);
    const pid_t pid = ::fork();
    if (pid == 0) {
      const std::string command = "exec '" BRIXTEL_PROGRAM "' " + args + " 2>" + name + ".err";
      if (::dup2(fds[1], STDOUT_FILENO) >= 0 && ::chdir((dir.path() + folder).c_str()) == 0)
        ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(fds[1]);
    log_fd = fds[0];
    return pid;
  }

  // Reads the pipe until the writer has ended; its status, or -1 when it
  // does not end in time.
  static int drain(int fd, pid_t writer, std::string& text) {
    ::fcntl(fd, F_SETFL, O_NONBLOCK);
    int status = -1;
    bool ended = false;
    const auto deadline = Clock::now() + kPatience;
    while (Clock::now() < deadline) {
      char buffer[4096];
      const ssize_t got = ::read(fd, buffer, sizeof buffer);
      if (got > 0) {
        text.append(buffer, static_cast<size_t>(got));
        continue;
      }
      if (ended) break;  // the writer has ended and the pipe is empty
      ended = ::waitpid(writer, &status, WNOHANG) == writer;
      if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ::close(fd);
    if (!ended) {
      ::kill(writer, SIGKILL);
      ::waitpid(writer, &status, 0);
      return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  bool wait_for(const std::string& name) const {
    const auto deadline = Clock::now() + kPatience;
    while (!dir.exists(name)) {
      if (Clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return true;
  }

  // A thousand progress lines ("Line: 1000", ...) fill the pipe many times over.
  void write_big() const {
    std::string big;
    for (int i = 0; i < 1000000; ++i) big += "a\n";
    dir.write("big.txt", big);
  }

  brixtel::test::TempDir dir;
};

TEST_F(RunLockProgramTest, SecondRunInTheSameFolderIsRefusedAndTheFirstIsUnharmed) {
  write_big();
  int first_log = -1;
  const pid_t first = start("first", "profile --out first big.txt essay.txt", first_log);
  ASSERT_GT(first, 0);
  // The scratch file exists once the first run holds the folder.
  ASSERT_TRUE(wait_for("tree.dvp"));

  EXPECT_EQ(run("second", "profile --out second essay.txt"), 1);
  EXPECT_EQ(dir.read("second.out"), "ERROR Another run is using the folder " + dir.path() + ", cannot run\n");
  EXPECT_FALSE(dir.exists("second_collo.txt"));

  std::string first_log_text;
  EXPECT_EQ(drain(first_log, first, first_log_text), 0) << dir.read("first.err");
  EXPECT_NE(first_log_text.find("Line: 1000000\n"), std::string::npos);
  const std::string first_result = dir.read("first_collo.txt");
  EXPECT_FALSE(dir.exists("tree.dvp"));
  EXPECT_FALSE(dir.exists("temp$$$.dvp"));

  // A lone run over the same input writes the same result.
  EXPECT_EQ(run("lone", "profile --out lone big.txt essay.txt"), 0);
  EXPECT_EQ(brixtel::test::mask_timing(first_result), brixtel::test::mask_timing(dir.read("lone_collo.txt")));
  EXPECT_NE(first_result.find(" \tNumber of collocations: 2\r\n"), std::string::npos);
}

TEST_F(RunLockProgramTest, ProgramsAreRefusedWhileAnotherProcessHoldsTheFolder) {
  brixtel::FolderLock other;
  ASSERT_TRUE(other.try_lock(dir.path()));
  const std::string refusal = "ERROR Another run is using the folder " + dir.path() + ", cannot run\n";
  EXPECT_EQ(run("profile", "profile --out result essay.txt"), 1);
  EXPECT_EQ(dir.read("profile.out"), refusal);
  EXPECT_EQ(run("dedupe", "dedupe"), 1);
  EXPECT_EQ(dir.read("dedupe.out"), refusal);
  EXPECT_FALSE(dir.exists("result_collo.txt"));
  EXPECT_FALSE(dir.exists("BaseCollo_new.txt"));

  other.release();
  EXPECT_EQ(run("profile", "profile --out result essay.txt"), 0);
  EXPECT_EQ(run("dedupe", "dedupe"), 0);
}

// Tables are written to a folder by one run at a time: a run whose tables
// folder another process holds fails before it changes anything.
TEST_F(RunLockProgramTest, TablesFolderHeldByAnotherProcessFailsTheRunAndChangesNothing) {
  std::filesystem::create_directory(dir.file("tables"));
  brixtel::FolderLock other;
  ASSERT_TRUE(other.try_lock(dir.file("tables")));
  EXPECT_EQ(run("held", "profile --update --tables tables --out result essay.txt"), 1);
  EXPECT_NE(dir.read("held.err").find("cannot write the tables to tables: another run is writing there"),
            std::string::npos)
      << dir.read("held.err");
  EXPECT_TRUE(std::filesystem::is_empty(dir.file("tables")));
  EXPECT_EQ(dir.read("BaseCollo1.txt"), "make a decision\t0\r\n");
  EXPECT_FALSE(dir.exists("result_collo.txt"));

  other.release();
  EXPECT_EQ(run("free", "profile --update --tables tables --out result essay.txt"), 0) << dir.read("free.err");
  EXPECT_TRUE(dir.exists("tables/summary.tsv"));
}

// Two updates of the same lists from different work folders: the second, and
// a move beside them, are refused; the lists get the first run's counts once.
TEST_F(RunLockProgramTest, ListsAreChangedByOneCommandAtATime) {
  write_big();
  std::filesystem::create_directory(dir.file("lists"));
  for (const char* list : {"BaseCollo1.txt", "BaseCollo2.txt", "BaseCollo3.txt"})
    std::filesystem::rename(dir.file(list), dir.file(std::string("lists/") + list));
  std::filesystem::create_directory(dir.file("a"));
  std::filesystem::create_directory(dir.file("b"));
  int first_log = -1;
  const pid_t first =
      start("first", "profile --update --root ../lists --out first ../big.txt ../essay.txt", first_log, "a");
  ASSERT_GT(first, 0);
  ASSERT_TRUE(wait_for("a/tree.dvp"));

  const std::string refusal = "Another command is changing the lists in the folder ../lists/, cannot run";
  EXPECT_EQ(run("second", "profile --update --root ../lists --out second ../essay.txt", "b"), 1);
  EXPECT_EQ(dir.read("b/second.out"), "ERROR " + refusal + "\n");
  EXPECT_NE(dir.read("b/second.err").find(refusal), std::string::npos) << dir.read("b/second.err");
  EXPECT_EQ(run("move", "move --root ../lists", "b"), 1);
  EXPECT_NE(dir.read("b/move.err").find(refusal), std::string::npos) << dir.read("b/move.err");
  EXPECT_FALSE(dir.exists("lists/basecollo_user.txt"));

  std::string first_log_text;
  EXPECT_EQ(drain(first_log, first, first_log_text), 0) << dir.read("a/first.err");
  EXPECT_EQ(dir.read("lists/BaseCollo1.txt"), "1\tmake a decision 1\r\n");
  EXPECT_EQ(dir.read("lists/BaseCollo2.txt"), "1\ttake part 1\r\n");
  EXPECT_EQ(dir.read("lists/BaseCollo3.txt"), "0\tlook up 0\r\n");
  EXPECT_EQ(dir.read("lists/BaseCollo1-backup.txt"), "make a decision\t0\r\n");
}

}  // namespace

#endif  // _WIN32
