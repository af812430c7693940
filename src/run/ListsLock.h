// The lock of the lists' folder for a command that rewrites lists (an update,
// a move, a head list): one writer per folder, so that two commands never
// replace each other's work. Held from construction to destruction.
#pragma once

#include "io/FolderLock.h"
#include "run/RunContext.h"

namespace brixtel {

class ListsLock {
 public:
  // Takes the lock of ctx.G_ROOT (the current folder when empty), or, when
  // work_folder_locked and it is ctx's work folder, relies on the run lock
  // held there. When another command holds it, logs and shows "Another
  // command is changing the lists in the folder <dir>, cannot run" and holds
  // nothing. Throws IoError when the folder cannot be opened.
  ListsLock(RunContext& ctx, bool work_folder_locked);

  bool held() const { return held_; }

 private:
  FolderLock lock_;
  bool held_ = false;
};

}  // namespace brixtel
