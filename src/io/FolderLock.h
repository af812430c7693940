// An exclusive lock on a folder (io/Env.h: on POSIX an open handle of the
// folder itself, on Windows a lock file that goes with its handle), so no
// lock file is ever left behind. Two holders conflict whether they belong to
// two processes or to one. The system drops the lock when the holder ends,
// however it ends.
#pragma once

#include <memory>
#include <string>

namespace brixtel {

class HeldLock;

class FolderLock {
 public:
  FolderLock();
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Takes the lock without waiting. False when another holder has it.
  // Throws IoError when the folder cannot be opened.
  bool try_lock(const std::string& folder);
  void release();
  bool held() const { return lock_ != nullptr; }

 private:
  std::unique_ptr<HeldLock> lock_;
};

}  // namespace brixtel
