// The `brixtel` program: hands its arguments to the dispatcher. Standard
// output that cannot be written (a full device, say) makes the status 1.
// On Windows the arguments come from the wide command line and the console
// shows the program's UTF-8 output as such while it runs.
#ifdef _WIN32
#include <windows.h>
#endif

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "cli/Command.h"
#include "cli/Dispatch.h"
#include "io/Env.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
#ifdef _WIN32
  const UINT console_code_page = GetConsoleOutputCP();
  SetConsoleOutputCP(CP_UTF8);
#endif
  int status = brixtel::cli::kExitFailed;
  try {
    brixtel::Env& env = brixtel::Env::system();
    const std::vector<std::string> args = env.arguments(argc, argv);
    brixtel::cli::CliIo io{std::cout, std::cerr, env.error_stream_is_terminal()};
    status = brixtel::cli::dispatch(args, io);
  } catch (const std::exception& e) {
    std::cerr << "error: " << e.what() << '\n';
  } catch (...) {
    std::cerr << "error: unknown failure\n";
  }
  std::cout.flush();
  if (!std::cout) {
    std::cerr << "error: cannot write standard output\n";
    if (status == brixtel::cli::kExitOk) status = brixtel::cli::kExitFailed;
  }
  std::cerr.flush();
#ifdef _WIN32
  if (console_code_page != 0) SetConsoleOutputCP(console_code_page);
#endif
  return status;
}
