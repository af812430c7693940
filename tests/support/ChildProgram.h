// A second run of the test program itself, limited to one test, for tests
// that need a process of their own to end (killed, say) while the test goes
// on: the same on every system, where fork is not.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#endif

namespace brixtel::test {

inline std::string test_program() {
#ifdef _WIN32
  wchar_t name[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, name, MAX_PATH);
  return std::filesystem::path(std::wstring(name, length)).string();
#else
  return std::filesystem::read_symlink("/proc/self/exe").string();
#endif
}

// The exit status of a program that std::system ran; -1 when it did not exit.
inline int exit_status(int system_result) {
#ifdef _WIN32
  return system_result;
#else
  return WIFEXITED(system_result) ? WEXITSTATUS(system_result) : -1;
#endif
}

// Runs the test of that full name (a DISABLED_ one, which only runs so) in a
// new run of this program, with the given environment variables set, its
// output dropped; returns its exit status, -1 when it did not exit.
inline int run_child(const std::string& test, const std::vector<std::pair<std::string, std::string>>& variables) {
  for (const auto& [name, value] : variables) {
#ifdef _WIN32
    _putenv_s(name.c_str(), value.c_str());
#else
    setenv(name.c_str(), value.c_str(), 1);
#endif
  }
#ifdef _WIN32
  const std::string quiet = " > NUL 2>&1";
#else
  const std::string quiet = " > /dev/null 2>&1";
#endif
  const std::string command =
      "\"" + test_program() + "\" --gtest_also_run_disabled_tests --gtest_filter=" + test + quiet;
  const int status = exit_status(std::system(command.c_str()));
  for (const auto& [name, value] : variables) {
#ifdef _WIN32
    _putenv_s(name.c_str(), "");
#else
    unsetenv(name.c_str());
#endif
  }
  return status;
}

// The id of a process that has ended.
inline int ended_process_id() {
#ifdef _WIN32
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  std::wstring command = L"cmd.exe /c exit 0";
  if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr, &startup,
                      &process))
    return -1;
  WaitForSingleObject(process.hProcess, INFINITE);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<int>(process.dwProcessId);
#else
  std::fflush(nullptr);  // the child inherits no unwritten output
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return static_cast<int>(child);
#endif
}

// The id of another process that runs as long as this one: its parent (on
// Windows, where a parent may end first, this process itself).
inline int running_process_id() {
#ifdef _WIN32
  return static_cast<int>(GetCurrentProcessId());
#else
  return static_cast<int>(::getppid());
#endif
}

}  // namespace brixtel::test
