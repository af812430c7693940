/*
 * Runs one list tool with a console host and a fresh run context, and turns its end into an exit
 * status: ABORT and the stop request decide after a normal return, while an exception gives
 * kExitFailed.
 */
#include "cli/ListToolCommand.h"

#include <exception>

#include "cli/CliHost.h"
#include "cli/Command.h"
#include "cli/ProfileOptions.h"
#include "cli/StopSignals.h"

namespace brixtel::cli {

std::string root_value(ArgReader& reader) {
  std::string root = reader.value();
  if (root.empty()) throw UsageError("--root needs a folder");
  return root;
}

void refuse_argument(const ArgReader& reader) {
  if (reader.at_option()) throw UsageError("unknown option " + reader.option());
  throw UsageError("unexpected argument \"" + reader.plain() + "\"");
}

int run_list_tool(CliIo& io, const std::string& root, const std::function<void(RunContext&)>& tool) {
  // The false answers every OK/Cancel question of a list tool with Cancel.
  CliHost host(io, false);
  try {
    RunContext ctx(host, root_folder(root), "");
    {
      const StopSignals signals(ctx.stop);
      tool(ctx);
    }
    host.finish();
    // A signal after the tool's last look found its files already replaced.
    if (ctx.state.FLAGS.ABORT && ctx.stop.requested()) return StopSignals::exit_status(ctx.stop.reason());
    return ctx.state.FLAGS.ABORT ? kExitFailed : kExitOk;
  } catch (const std::exception& e) {
    // Needed before the message: left to the destructor of host, the last log lines would follow
    // the error text.
    host.finish();
    io.err << "error: " << e.what() << '\n';
    return kExitFailed;
  }
}

}  // namespace brixtel::cli
