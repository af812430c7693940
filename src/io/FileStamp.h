// A file's identity and last change, to tell whether a file read earlier may
// have changed since: a rewrite through rename gives a new inode, an edit in
// place a new change time (and mostly a new size).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace brixtel {

struct FileStamp {
  uint64_t device = 0;
  uint64_t inode = 0;
  int64_t size = 0;
  int64_t modified_ns = 0;
  int64_t changed_ns = 0;
  bool operator==(const FileStamp&) const = default;
};

// The stamp of the file, or nothing when it cannot be examined.
std::optional<FileStamp> stamp_of(const std::string& path);

}  // namespace brixtel
