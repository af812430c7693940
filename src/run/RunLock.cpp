/*
 * Tries once for the work folder's lock; a refusal is only logged, so callers must check held().
 */
#include "run/RunLock.h"

#include <filesystem>

namespace brixtel {

RunLock::RunLock(RunContext& ctx) {
  const std::string folder = ctx.work_dir.empty() ? std::filesystem::current_path().string() + "/" : ctx.work_dir;
  if (!lock_.try_lock(folder))
    ctx.log.WRITE_MSG("Another run is using the folder " + folder + ", cannot run", "ERROR", 0);
}

}  // namespace brixtel
