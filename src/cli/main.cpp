// The `brixtel` program: hands its arguments to the dispatcher.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/Dispatch.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> args(argv + 1, argv + argc);
  brixtel::cli::CliIo io{std::cout, std::cerr, ::isatty(STDERR_FILENO) == 1};
  const int status = brixtel::cli::dispatch(args, io);
  std::cout.flush();
  std::cerr.flush();
  return status;
}
