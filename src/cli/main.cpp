// The `brixtel` program: hands its arguments to the dispatcher. Standard
// output that cannot be written (a full device, say) makes the status 1.
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "cli/Command.h"
#include "cli/Dispatch.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  int status = brixtel::cli::kExitFailed;
  try {
    const std::vector<std::string> args(argv + 1, argv + argc);
    brixtel::cli::CliIo io{std::cout, std::cerr, ::isatty(STDERR_FILENO) == 1};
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
  return status;
}
