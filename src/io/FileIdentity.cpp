/*
 * Answers questions about files through stat, a trial open and a scan of a text's first bytes,
 * keeping no state between calls.
 */
#include "io/FileIdentity.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

namespace brixtel {

bool same_file(const std::string& a, const std::string& b) {
  struct stat first {};
  struct stat second {};
  // A name that cannot be examined equals nothing, not even itself.
  if (::stat(a.c_str(), &first) != 0 || ::stat(b.c_str(), &second) != 0) return false;
  return first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

std::string unreadable_reason(const std::string& name) {
  // O_NONBLOCK keeps the open from waiting should the name be a FIFO without a writer.
  const int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::strerror(errno);
  ::close(fd);
  return {};
}

bool looks_binary(std::string_view text) {
  return text.substr(0, std::min(text.size(), kBinaryProbeBytes)).find('\0') != std::string_view::npos;
}

}  // namespace brixtel
