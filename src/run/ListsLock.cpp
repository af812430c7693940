/*
 * Settles at construction whether the command may rewrite the lists; a folder locked elsewhere
 * leaves held() false for the caller to test.
 */
#include "run/ListsLock.h"

#include "io/FileIdentity.h"

namespace brixtel {

namespace {

std::string folder_or_current(const std::string& folder) { return folder.empty() ? std::string(".") : folder; }

}  // namespace

ListsLock::ListsLock(RunContext& ctx, bool work_folder_locked) {
  const std::string folder = folder_or_current(ctx.G_ROOT);
  if (work_folder_locked && same_file(folder, folder_or_current(ctx.work_dir))) {
    // lock_ takes nothing here, so the caller's run lock must outlive this object.
    held_ = true;
    return;
  }
  held_ = lock_.try_lock(folder);
  if (held_) return;
  const std::string text = "Another command is changing the lists in the folder " + folder + ", cannot run";
  ctx.log.WRITE_MSG(text, "ERROR", 0);
  ctx.host.show_message(text);
}

}  // namespace brixtel
