/*
 * Fills a FileStamp from a single stat call, which follows links, so the stamp is that of the file
 * they lead to.
 */
#include "io/FileStamp.h"

#include <sys/stat.h>

namespace brixtel {

std::optional<FileStamp> stamp_of(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::nullopt;
  FileStamp stamp;
  stamp.device = static_cast<uint64_t>(info.st_dev);
  stamp.inode = static_cast<uint64_t>(info.st_ino);
  stamp.size = static_cast<int64_t>(info.st_size);
  // Seconds and nanoseconds become one count: 2 s and 5 ns give 2000000005.
  stamp.modified_ns = static_cast<int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
  stamp.changed_ns = static_cast<int64_t>(info.st_ctim.tv_sec) * 1000000000 + info.st_ctim.tv_nsec;
  return stamp;
}

}  // namespace brixtel
