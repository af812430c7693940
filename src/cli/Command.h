// One sub-command of the `brixtel` program: its name, a one-line summary for
// the command list, its full help text, and run(args, io) returning the exit
// status. Commands are listed in Commands.cpp; the dispatcher picks one.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "cli/CliIo.h"

namespace brixtel::cli {

inline constexpr int kExitOk = 0;        // the command ended normally
inline constexpr int kExitFailed = 1;    // a check stopped it, or a file error
inline constexpr int kExitUsage = 2;     // wrong arguments
inline constexpr int kExitDamaged = 3;   // the node store was found damaged

// Thrown by a command for arguments it cannot use; the dispatcher prints the
// text and the command's usage line and exits with kExitUsage.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Command {
 public:
  virtual ~Command() = default;
  virtual std::string name() const = 0;
  virtual std::string summary() const = 0;
  // The full help, its first line the usage line.
  virtual std::string help() const = 0;
  // args: the arguments after the command's name. "--help" is handled by the
  // dispatcher before run is called.
  virtual int run(const std::vector<std::string>& args, CliIo& io) = 0;
};

}  // namespace brixtel::cli
