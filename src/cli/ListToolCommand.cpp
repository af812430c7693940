/*
 * Holds the option readers the list commands share and the frame their tools run in. A command
 * first reads its arguments, where a bad one throws UsageError, and then calls run_list_tool(),
 * which turns the tool's outcome into an exit status.
 */
#include "cli/ListToolCommand.h"

#include <exception>

#include "cli/CliHost.h"
#include "cli/Command.h"
#include "cli/ProfileOptions.h"
#include "cli/StopSignals.h"
#include "io/FileNames.h"

namespace brixtel::cli {

std::string root_value(ArgReader& reader) {
  std::string root = reader.value();
  // An empty root stands for the current folder elsewhere, so an empty value given by mistake
  // would otherwise pick that folder unnoticed.
  if (root.empty()) throw UsageError("--root needs a folder");
  return root;
}

bool read_list_choice(ArgReader& reader, int32_t& lists, RunSettings& settings) {
  if (reader.option() == "--lists") {
    lists = reader.number(99);
  } else if (reader.option() == "--off") {
    read_off_option(reader, settings);
  } else {
    return false;
  }
  return true;
}

std::string list_name_value(ArgReader& reader) {
  std::string name = reader.value();
  // "a.TXT" becomes "a", but a bare ".txt" stays, since removing it would leave no name.
  if (name.size() > 4 && equals_nocase(name.substr(name.size() - 4), ".txt")) name.resize(name.size() - 4);
  return name;
}

void refuse_argument(const ArgReader& reader) {
  if (reader.at_option()) throw UsageError("unknown option " + reader.option());
  throw UsageError("unexpected argument \"" + reader.plain() + "\"");
}

int run_list_tool(CliIo& io, const std::string& root, const std::function<void(RunContext&)>& tool) {
  CliHost host(io, false);
  try {
    RunContext ctx(host, root_folder(root), "");
    {
      // The inner block ends the signal handling before host.finish(), while ctx.stop still
      // exists.
      const StopSignals signals(ctx.stop);
      tool(ctx);
    }
    host.finish();
    // A signal after the tool's last look found its files already replaced.
    if (ctx.state.FLAGS.ABORT && ctx.stop.requested()) return StopSignals::exit_status(ctx.stop.reason());
    return ctx.state.FLAGS.ABORT ? kExitFailed : kExitOk;
  } catch (const std::exception& e) {
    host.finish();
    io.err << "error: " << e.what() << '\n';
    return kExitFailed;
  }
}

}  // namespace brixtel::cli
