// Two `brixtel` programs in one folder. The first is held in the middle of its
// run: its result file is a named pipe, whose opening waits for a reader. The
// second, started meanwhile, is refused with status 1 and touches nothing;
// the first, once let go, ends normally with the result a lone run gives.
// The same refusal meets a program while the test itself holds the folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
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

  // Runs the program to its end in the test's folder; streams go to
  // <name>.out and <name>.err there.
  int run(const std::string& name, const std::string& args) {
    const std::string command = "cd '" + dir.path() + "' && '" BRIXTEL_PROGRAM "' " + args + " >" + name +
                                ".out 2>" + name + ".err";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Starts the program in the test's folder without waiting for it.
  pid_t start(const std::string& name, const std::string& args) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      const std::string command = "exec '" BRIXTEL_PROGRAM "' " + args + " >" + name + ".out 2>" + name + ".err";
      if (::chdir(dir.path().c_str()) == 0)
        ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    return pid;
  }

  // Reads the named pipe until the writer has ended; -1 when it does not end in time.
  int drain(const std::string& fifo, pid_t writer, std::string& text) {
    const int fd = ::open(dir.file(fifo).c_str(), O_RDONLY | O_NONBLOCK);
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

  brixtel::test::TempDir dir;
};

TEST_F(RunLockProgramTest, SecondRunInTheSameFolderIsRefusedAndTheFirstIsUnharmed) {
  ASSERT_EQ(::mkfifo(dir.file("first_collo.txt").c_str(), 0600), 0);
  const pid_t first = start("first", "profile --out first essay.txt");
  // The scratch files exist once the first run holds the folder.
  ASSERT_TRUE(wait_for("temp$$$.dvp"));

  EXPECT_EQ(run("second", "profile --out second essay.txt"), 1);
  EXPECT_EQ(dir.read("second.out"), "ERROR Another run is using the folder " + dir.path() + ", cannot run\n");
  EXPECT_FALSE(dir.exists("second_collo.txt"));

  std::string first_result;
  EXPECT_EQ(drain("first_collo.txt", first, first_result), 0) << dir.read("first.err");
  EXPECT_FALSE(dir.exists("tree.dvp"));
  EXPECT_FALSE(dir.exists("temp$$$.dvp"));

  // A lone run over the same input writes the same result.
  EXPECT_EQ(run("lone", "profile --out lone essay.txt"), 0);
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

}  // namespace
