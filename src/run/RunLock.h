// The lock of a work folder for one run: the scratch files there have fixed
// names, so a second run in the same folder, from this process or another,
// would overwrite the first one's. Held from construction to destruction.
#pragma once

#include "run/RunContext.h"
#include "io/FolderLock.h"

namespace brixtel {

class RunLock {
 public:
  // Takes the lock of ctx.work_dir (the current folder when empty). When
  // another run holds it, logs "Another run is using the folder <dir>,
  // cannot run" as an "ERROR" and holds nothing. Throws IoError when the
  // folder cannot be opened.
  explicit RunLock(RunContext& ctx);

  bool held() const { return lock_.held(); }

 private:
  FolderLock lock_;
};

}  // namespace brixtel
