#include "io/RecordFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>

#include "io/IoError.h"

namespace brixtel {

RecordFile::~RecordFile() {
  if (fd_ >= 0) ::close(fd_);
}

void RecordFile::create(const std::string& path) {
  close();
  path_ = path;
  fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd_ < 0) throw IoError::from_errno("cannot create", path);
}

void RecordFile::close() {
  if (fd_ < 0) return;
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) throw IoError::from_errno("cannot close", path_);
}

void RecordFile::read_at(int64_t offset, void* data, size_t size) {
  if (fd_ < 0) throw IoError("cannot read", path_, "file is closed");
  auto* out = static_cast<char*>(data);
  size_t done = 0;
  while (done < size) {
    const ssize_t got = ::pread(fd_, out + done, size - done, static_cast<off_t>(offset + static_cast<int64_t>(done)));
    if (got < 0) throw IoError::from_errno("cannot read", path_);
    if (got == 0) break;
    done += static_cast<size_t>(got);
  }
  if (done < size) std::memset(out + done, 0, size - done);
}

void RecordFile::write_at(int64_t offset, const void* data, size_t size) {
  if (fd_ < 0) throw IoError("cannot write", path_, "file is closed");
  const auto* in = static_cast<const char*>(data);
  size_t done = 0;
  while (done < size) {
    const ssize_t put = ::pwrite(fd_, in + done, size - done, static_cast<off_t>(offset + static_cast<int64_t>(done)));
    if (put < 0) throw IoError::from_errno("cannot write", path_);
    done += static_cast<size_t>(put);
  }
}

}  // namespace brixtel
