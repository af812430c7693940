/*
 * Copies the identity, size and times that Env reports for a path into a FileStamp, whose
 * defaulted equality compares all five fields.
 */
#include "io/FileStamp.h"

#include "io/Env.h"

namespace brixtel {

std::optional<FileStamp> stamp_of(const std::string& path) {
  const std::optional<FileInfo> info = Env::system().info(path);
  if (!info) return std::nullopt;
  FileStamp stamp;
  stamp.device = info->id.volume;
  stamp.inode = info->id.index;
  stamp.size = info->size;
  stamp.modified_ns = info->modified_ns;
  stamp.changed_ns = info->changed_ns;
  return stamp;
}

}  // namespace brixtel
