// An exclusive lock on a folder, held by one open handle of the folder itself
// (so no lock file is ever left behind). Two handles conflict whether they
// belong to two processes or to one. The system drops the lock when the
// holder ends, however it ends.
#pragma once

#include <string>

namespace brixtel {

class FolderLock {
 public:
  FolderLock() = default;
  ~FolderLock() { release(); }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // Takes the lock without waiting. False when another holder has it.
  // Throws IoError when the folder cannot be opened.
  bool try_lock(const std::string& folder);
  void release();
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace brixtel
