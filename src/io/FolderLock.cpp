/*
 * Owns at most one folder lock, taken through Env and given up by resetting the pointer.
 */
#include "io/FolderLock.h"

#include "io/Env.h"

namespace brixtel {

FolderLock::FolderLock() = default;
FolderLock::~FolderLock() = default;

bool FolderLock::try_lock(const std::string& folder) {
  // Released first, so that locking the same folder again does not conflict with itself; a failed
  // try therefore leaves no lock held.
  release();
  lock_ = Env::system().try_lock_folder(folder);
  return lock_ != nullptr;
}

void FolderLock::release() { lock_.reset(); }

}  // namespace brixtel
