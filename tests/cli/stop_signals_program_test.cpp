// The real `brixtel` program stopped by a signal in the middle of a run over
// a corpus large enough to be still running: it exits 128 + the signal's
// number, logs " Stopped.", leaves no scratch file or unfinished result, an
// older result of the same name as it was and the lists whole. Also the
// program's status where the system fails it: its working folder deleted,
// standard output on a full device.
// Not on Windows: POSIX signals sent to a forked program; Windows stops a run
// on console events instead, which a test cannot send to a program of its
// own console without stopping itself.
#ifndef _WIN32
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "TempDir.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kOlderResult = "an older result\r\n";
constexpr const char* kList1 = "make a decision\t0\r\n";

struct SignalCase {
  const char* name;
  int signal_number;
  int status;
};

class ProgramBed : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.write("BaseCollo1.txt", kList1);
    dir.write("BaseCollo2.txt", "take part\r\n");
    dir.write("BaseCollo3.txt", "look up\r\n");
    dir.write("essay.txt", "They make a decision and take part.\n");
  }

  // Starts the program in the test's folder; its streams go to files there.
  pid_t start(const std::string& args) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      const std::string command = "exec '" BRIXTEL_PROGRAM "' " + args + " >stdout.txt 2>stderr.txt";
      if (::chdir(dir.path().c_str()) == 0)
        ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    return pid;
  }

  // Waits for the program's end; its exit status, or -1 (killed) when it
  // did not end in time or ended by a signal.
  static int finish(pid_t pid) {
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
      if (Clock::now() > deadline) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        return -1;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  bool wait_for(const std::string& name) const {
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    while (!dir.exists(name)) {
      if (Clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  int run(const std::string& command) {
    const int status = std::system(("cd '" + dir.path() + "' && " + command).c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  brixtel::test::TempDir dir;
};

// A run long enough to be stopped in the middle, beside an older result.
class LongRunBed : public ProgramBed {
 protected:
  void SetUp() override {
    ProgramBed::SetUp();
    dir.write("result_collo.txt", kOlderResult);
    std::string text;
    for (int i = 0; i < 200000; ++i) text += "They make a decision and take part, then look it up.\n";
    dir.write("big.txt", text);
  }

  // What a stopped run leaves: everything as it was.
  void expect_all_as_it_was() const {
    EXPECT_EQ(dir.read("result_collo.txt"), kOlderResult);
    EXPECT_TRUE(dir.hidden().empty());
    EXPECT_FALSE(dir.exists("tree.dvp"));
    EXPECT_FALSE(dir.exists("temp$$$.dvp"));
    EXPECT_EQ(dir.read("BaseCollo1.txt"), kList1);
    EXPECT_EQ(dir.read("BaseCollo2.txt"), "take part\r\n");
  }
};

class StopSignalsProgramTest : public LongRunBed, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(StopSignalsProgramTest, SignalStopsTheRunAndLeavesEverythingAsItWas) {
  const pid_t pid = start("profile --update --out result big.txt big.txt big.txt big.txt");
  // The scratch file exists once the run has started.
  ASSERT_TRUE(wait_for("tree.dvp"));
  ASSERT_EQ(::kill(pid, GetParam().signal_number), 0);

  EXPECT_EQ(finish(pid), GetParam().status) << dir.read("stderr.txt");
  const std::string log = dir.read("stdout.txt");
  EXPECT_GE(log.size(), 10u);
  EXPECT_EQ(log.substr(log.size() - 10), " Stopped.\n") << log;
  expect_all_as_it_was();
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignalsProgramTest,
                         ::testing::Values(SignalCase{"Interrupt", SIGINT, 130}, SignalCase{"Terminate", SIGTERM, 143},
                                           SignalCase{"HangUp", SIGHUP, 129}),
                         [](const ::testing::TestParamInfo<SignalCase>& row) { return std::string(row.param.name); });

using BrokenPipeProgramTest = LongRunBed;

// Standard output a pipe that no one reads any more (a pager quit early): the
// first log line written stops the run as SIGPIPE's signal would, cleanly.
TEST_F(BrokenPipeProgramTest, StandardOutputReadByNoOneStopsTheRun) {
  int pipe_ends[2];
  ASSERT_EQ(::pipe(pipe_ends), 0);
  ::close(pipe_ends[0]);
  const pid_t pid = ::fork();
  if (pid == 0) {
    const std::string command =
        "exec '" BRIXTEL_PROGRAM "' profile --update --out result big.txt big.txt big.txt big.txt 2>stderr.txt";
    if (::dup2(pipe_ends[1], STDOUT_FILENO) >= 0 && ::chdir(dir.path().c_str()) == 0)
      ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(pipe_ends[1]);
  EXPECT_EQ(finish(pid), 128 + SIGPIPE) << dir.read("stderr.txt");
  expect_all_as_it_was();
}

using ProgramFailureTest = ProgramBed;

TEST_F(ProgramFailureTest, DeletedWorkingFolderIsAnErrorNotACrash) {
  for (const char* command : {"profile --out r essay.txt", "dedupe", "heads"}) {
    const std::string line = "mkdir gone && cd gone && rmdir ../gone && exec '" BRIXTEL_PROGRAM "' " +
                             std::string(command) + " >../stdout.txt 2>../stderr.txt";
    EXPECT_EQ(run(line), 1) << command;
    EXPECT_EQ(dir.read("stderr.txt").rfind("error: ", 0), 0u) << command << ": " << dir.read("stderr.txt");
  }
}

TEST_F(ProgramFailureTest, FullStandardOutputFailsTheCommand) {
  EXPECT_EQ(run("'" BRIXTEL_PROGRAM "' profile --out r essay.txt >/dev/full 2>stderr.txt"), 1);
  EXPECT_NE(dir.read("stderr.txt").find("error: cannot write standard output\n"), std::string::npos);
  EXPECT_EQ(run("'" BRIXTEL_PROGRAM "' --help >/dev/full 2>stderr.txt"), 1);
}

}  // namespace

#endif  // _WIN32
