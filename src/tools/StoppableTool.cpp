/*
 * Wraps a list tool's work so that a StopReached ends as ABORT and a log line; other exceptions
 * pass through.
 */
#include "tools/StoppableTool.h"

#include "run/FolderTidy.h"

namespace brixtel {

void run_stoppable(RunContext& ctx, const std::function<void()>& work) {
  tidy_folder(ctx, ctx.G_ROOT);
  try {
    work();
  } catch (const StopReached&) {
    ctx.state.FLAGS.ABORT = true;
    ctx.log.WRITE_MSG("Stopped.", "", 0);
  }
}

}  // namespace brixtel
