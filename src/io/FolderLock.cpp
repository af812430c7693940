/*
 * Holds the folder's lock through a descriptor that stays in fd_ from a successful try_lock until
 * release.
 */
#include "io/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "io/IoError.h"

namespace brixtel {

bool FolderLock::try_lock(const std::string& folder) {
  // A lock held before is given up even when the new attempt fails.
  release();
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) throw IoError::from_errno("cannot open", folder);
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved first, since close may change errno.
    const int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return false;
    errno = error;
    throw IoError::from_errno("cannot lock", folder);
  }
  fd_ = fd;
  return true;
}

void FolderLock::release() {
  if (fd_ < 0) return;
  ::close(fd_);  // closing the only handle drops the lock
  fd_ = -1;
}

}  // namespace brixtel
