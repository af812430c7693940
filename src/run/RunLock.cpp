/*
 * Tries the work folder's lock once, without waiting; when that fails, the reason goes to the
 * run's log and held() stays false.
 */
#include "run/RunLock.h"
#include "io/PathText.h"

#include <filesystem>

namespace brixtel {

RunLock::RunLock(RunContext& ctx) {
  const std::string folder = ctx.work_dir.empty() ? with_separator(path_text(std::filesystem::current_path())) : ctx.work_dir;
  if (!lock_.try_lock(folder))
    ctx.log.WRITE_MSG("Another run is using the folder " + folder + ", cannot run", "ERROR", 0);
}

}  // namespace brixtel
