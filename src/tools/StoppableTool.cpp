/*
 * Turns a StopReached from work into ABORT and a log line; other exceptions pass through.
 */
#include "tools/StoppableTool.h"

namespace brixtel {

void run_stoppable(RunContext& ctx, const std::function<void()>& work) {
  try {
    work();
  } catch (const StopReached&) {
    ctx.state.FLAGS.ABORT = true;
    ctx.log.WRITE_MSG("Stopped.", "", 0);
  }
}

}  // namespace brixtel
