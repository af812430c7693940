// The real `brixtel` program stopped in the middle of a run over a corpus
// large enough to be still running: it exits 128 + the number of the signal
// (on Windows, of the signal the console event stands for), logs
// " Stopped.", leaves no scratch file or unfinished result, an older result
// of the same name as it was and the lists whole. Also, on POSIX systems, the
// program's status where the system fails it: its working folder deleted,
// standard output on a full device or read by no one.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "SystemNames.h"
#include "TempDir.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kOlderResult = "an older result\r\n";
constexpr const char* kList1 = "make a decision\t0\r\n";
constexpr const char* kLongRun = "profile --update --out result big.txt big.txt big.txt big.txt";

// Whether the file appears within a minute.
bool wait_for(const std::string& path) {
  const auto deadline = Clock::now() + std::chrono::seconds(60);
  std::error_code ec;
  while (!std::filesystem::exists(brixtel::fs_path(path), ec)) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

class ProgramBed : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.write("BaseCollo1.txt", kList1);
    dir.write("BaseCollo2.txt", "take part\r\n");
    dir.write("BaseCollo3.txt", "look up\r\n");
    dir.write("essay.txt", "They make a decision and take part.\n");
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

  // What a stopped run leaves: everything as it was, and a log that says so.
  void expect_all_as_it_was() const {
    EXPECT_EQ(dir.read("result_collo.txt"), kOlderResult);
    EXPECT_TRUE(dir.hidden().empty());
    EXPECT_FALSE(dir.exists("tree.dvp"));
    EXPECT_FALSE(dir.exists("temp$$$.dvp"));
    EXPECT_EQ(dir.read("BaseCollo1.txt"), kList1);
    EXPECT_EQ(dir.read("BaseCollo2.txt"), "take part\r\n");
  }
  void expect_stopped_log() const {
    const std::string log = dir.read("stdout.txt");
    const std::string end = std::string(" Stopped.") + brixtel::test::kStreamLineEnd;
    EXPECT_EQ(log.substr(log.size() - std::min(log.size(), end.size())), end) << log;
  }
};

struct StopCase {
  const char* name;
  int stop;  // the signal, or on Windows the console event
  int status;
};

#ifdef _WIN32

// A program started with a command line in a folder, with its standard
// streams going to files there, or in a console of its own.
class Started {
 public:
  Started(std::wstring command, const std::string& folder, DWORD flags) {
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    const auto output = [&](const char* name) {
      return CreateFileW(brixtel::fs_path(folder + name).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                         &inherited, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    if ((flags & CREATE_NEW_CONSOLE) == 0) {
      startup.dwFlags = STARTF_USESTDHANDLES;
      startup.hStdOutput = output("stdout.txt");
      startup.hStdError = output("stderr.txt");
    }
    PROCESS_INFORMATION process{};
    if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, flags, nullptr,
                       brixtel::fs_path(folder).c_str(), &startup, &process)) {
      CloseHandle(process.hThread);
      process_ = process.hProcess;
      id_ = process.dwProcessId;
    }
    if (startup.hStdOutput != nullptr) CloseHandle(startup.hStdOutput);
    if (startup.hStdError != nullptr) CloseHandle(startup.hStdError);
  }
  ~Started() {
    if (process_ != nullptr) {
      TerminateProcess(process_, 1);
      CloseHandle(process_);
    }
  }
  Started(const Started&) = delete;
  Started& operator=(const Started&) = delete;

  bool running() const { return process_ != nullptr; }
  DWORD id() const { return id_; }

  // Waits for the program's end; its exit status, or -1 (ended) when it did
  // not end in time.
  int finish() {
    if (WaitForSingleObject(process_, 120000) != WAIT_OBJECT_0) return -1;
    DWORD status = 0;
    GetExitCodeProcess(process_, &status);
    CloseHandle(process_);
    process_ = nullptr;
    return static_cast<int>(status);
  }

 private:
  HANDLE process_ = nullptr;
  DWORD id_ = 0;
};

std::wstring quoted(const std::wstring& name) { return L"\"" + name + L"\""; }

// The helper's status when the system would not send the event.
constexpr int kEventNotSent = 77;

// Console events reach every program of a console (Ctrl+C cannot be sent to
// one process group only), so the test program runs itself again, on the
// helper below, in a console of its own: the helper starts the program there
// and sends the event once the run has begun, ignoring Ctrl+C itself, and
// ends with the program's status. Ctrl+Break goes to the program started in
// a process group of its own, Ctrl+C to the whole console.
class ConsoleEventProgramTest : public LongRunBed, public ::testing::WithParamInterface<StopCase> {
 protected:
  int run_helper() {
    _putenv_s("BRIXTEL_EVENT_FOLDER", dir.path().c_str());
    _putenv_s("BRIXTEL_EVENT", std::to_string(GetParam().stop).c_str());
    wchar_t self[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
    Started helper(quoted(std::wstring(self, length)) +
                       L" --gtest_also_run_disabled_tests --gtest_filter=ConsoleEventHelper.DISABLED_StopsTheProgram",
                   dir.path(), CREATE_NEW_CONSOLE);
    const int status = helper.running() ? helper.finish() : -1;
    _putenv_s("BRIXTEL_EVENT_FOLDER", "");
    _putenv_s("BRIXTEL_EVENT", "");
    return status;
  }
};

bool under_wine() { return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr; }

TEST_P(ConsoleEventProgramTest, EventStopsTheRunAndLeavesEverythingAsItWas) {
  const int status = run_helper();
  // Measured under Wine 8: GenerateConsoleCtrlEvent refuses Ctrl+Break in
  // every console (ERROR_INVALID_HANDLE), while it sends Ctrl+C.
  if (status == kEventNotSent && under_wine()) GTEST_SKIP() << "Wine sends no " << GetParam().name << " event";
  EXPECT_EQ(status, GetParam().status) << dir.read("stderr.txt");
  expect_stopped_log();
  expect_all_as_it_was();
}

INSTANTIATE_TEST_SUITE_P(Events, ConsoleEventProgramTest,
                         ::testing::Values(StopCase{"CtrlC", CTRL_C_EVENT, 130},
                                           StopCase{"CtrlBreak", CTRL_BREAK_EVENT, 130}),
                         [](const ::testing::TestParamInfo<StopCase>& row) { return std::string(row.param.name); });

// Runs only as the helper of the tests above, in a console of its own.
TEST(ConsoleEventHelper, DISABLED_StopsTheProgram) {
  const char* folder = std::getenv("BRIXTEL_EVENT_FOLDER");
  const char* event_number = std::getenv("BRIXTEL_EVENT");
  ASSERT_TRUE(folder != nullptr && event_number != nullptr);
  const auto event = static_cast<DWORD>(std::stoul(event_number));
  Started program(quoted(brixtel::fs_path(BRIXTEL_PROGRAM).wstring()) + L" " + brixtel::fs_path(kLongRun).wstring(),
                  folder, event == CTRL_BREAK_EVENT ? CREATE_NEW_PROCESS_GROUP : 0);
  ASSERT_TRUE(program.running()) << GetLastError();
  // The scratch file exists once the run has started.
  ASSERT_TRUE(wait_for(std::string(folder) + "tree.dvp"));
  SetConsoleCtrlHandler(nullptr, TRUE);
  if (!GenerateConsoleCtrlEvent(event, event == CTRL_BREAK_EVENT ? program.id() : 0)) std::_Exit(kEventNotSent);
  std::_Exit(program.finish());
}

#else

// Starts the program in the test's folder; its streams go to files there.
pid_t start(const brixtel::test::TempDir& dir, const std::string& args) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    const std::string command = "exec '" BRIXTEL_PROGRAM "' " + args + " >stdout.txt 2>stderr.txt";
    if (::chdir(dir.path().c_str()) == 0) ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return pid;
}

// Waits for the program's end; its exit status, or -1 (killed) when it did
// not end in time or ended by a signal.
int finish(pid_t pid) {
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

class StopSignalsProgramTest : public LongRunBed, public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopSignalsProgramTest, SignalStopsTheRunAndLeavesEverythingAsItWas) {
  const pid_t pid = start(dir, kLongRun);
  // The scratch file exists once the run has started.
  ASSERT_TRUE(wait_for(dir.file("tree.dvp")));
  ASSERT_EQ(::kill(pid, GetParam().stop), 0);

  EXPECT_EQ(finish(pid), GetParam().status) << dir.read("stderr.txt");
  expect_stopped_log();
  expect_all_as_it_was();
}

INSTANTIATE_TEST_SUITE_P(Signals, StopSignalsProgramTest,
                         ::testing::Values(StopCase{"Interrupt", SIGINT, 130}, StopCase{"Terminate", SIGTERM, 143},
                                           StopCase{"HangUp", SIGHUP, 129}),
                         [](const ::testing::TestParamInfo<StopCase>& row) { return std::string(row.param.name); });

using BrokenPipeProgramTest = LongRunBed;

// Standard output a pipe that no one reads any more (a pager quit early): the
// first log line written stops the run as SIGPIPE's signal would, cleanly.
// (Windows has no such signal: the write fails, status 1.)
TEST_F(BrokenPipeProgramTest, StandardOutputReadByNoOneStopsTheRun) {
  int pipe_ends[2];
  ASSERT_EQ(::pipe(pipe_ends), 0);
  ::close(pipe_ends[0]);
  const pid_t pid = ::fork();
  if (pid == 0) {
    const std::string command = "exec '" BRIXTEL_PROGRAM "' " + std::string(kLongRun) + " 2>stderr.txt";
    if (::dup2(pipe_ends[1], STDOUT_FILENO) >= 0 && ::chdir(dir.path().c_str()) == 0)
      ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(pipe_ends[1]);
  EXPECT_EQ(finish(pid), 128 + SIGPIPE) << dir.read("stderr.txt");
  expect_all_as_it_was();
}

// A deleted working folder and /dev/full: POSIX only.
class ProgramFailureTest : public ProgramBed {
 protected:
  int run(const std::string& command) {
    const int status = std::system(("cd '" + dir.path() + "' && " + command).c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
};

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

#endif

}  // namespace
