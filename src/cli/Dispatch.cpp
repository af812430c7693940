/*
 * Picks the command named by the first argument, answers requests for help itself and passes the
 * remaining arguments to the command's run. Exceptions that leave run end here as a message on
 * standard error and an exit status. Help that was asked for goes to standard output with status
 * 0; the same text after a missing or unknown command goes to standard error with kExitUsage.
 */
#include "cli/Dispatch.h"

#include "cli/Commands.h"

namespace brixtel::cli {

namespace {

void print_program_help(const std::vector<std::unique_ptr<Command>>& commands, std::ostream& os) {
  os << "Usage: brixtel COMMAND [options]\n"
        "       brixtel COMMAND --help\n"
        "\n"
        "Corpus profiling against base lists of collocations, without the window.\n"
        "\n"
        "Commands:\n";
  for (const auto& command : commands) {
    std::string name = command->name();
    // Pads to a column of 10 but keeps one blank after a longer name: "dedupe" gets 4 blanks, a
    // name of 12 characters grows to 13.
    name.resize(name.size() < 10 ? 10 : name.size() + 1, ' ');
    os << "  " << name << command->summary() << "\n";
  }
}

bool is_help(const std::string& arg) { return arg == "--help" || arg == "-h"; }

}  // namespace

int dispatch(const std::vector<std::string>& args, CliIo& io) {
  const auto commands = make_commands();
  if (args.empty()) {
    print_program_help(commands, io.err);
    return kExitUsage;
  }
  if (is_help(args[0]) || args[0] == "help") {
    print_program_help(commands, io.out);
    return kExitOk;
  }
  for (const auto& command : commands) {
    if (command->name() != args[0]) continue;
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    for (const std::string& arg : rest) {
      // After "--" a "--help" is left to the command as an ordinary argument; before it, help is
      // shown even when other arguments are wrong.
      if (arg == "--") break;
      if (is_help(arg)) {
        io.out << command->help();
        return kExitOk;
      }
    }
    try {
      return command->run(rest, io);
    } catch (const UsageError& e) {
      const std::string help = command->help();
      // The + 1 keeps the line break, so the hint starts on a line of its own.
      io.err << "error: " << e.what() << "\n" << help.substr(0, help.find('\n') + 1)
             << "Run \"brixtel " << command->name() << " --help\" for the options.\n";
      return kExitUsage;
    } catch (const std::exception& e) {
      // Whatever a command did not catch itself (the current folder gone,
      // say) still ends as a message and a status.
      io.err << "error: " << e.what() << "\n";
      return kExitFailed;
    }
  }
  io.err << "error: unknown command \"" << args[0] << "\"\n";
  print_program_help(commands, io.err);
  return kExitUsage;
}

}  // namespace brixtel::cli
