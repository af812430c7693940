#include "io/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>

#include "io/FaultHook.h"
#include "io/TempNames.h"
#include "io/IoError.h"
#include "io/Text.h"

namespace brixtel {

IoError IoError::from_errno(const std::string& operation, const std::string& path) {
  return IoError(operation, path, std::strerror(errno));
}

bool lone_cr_line_ends(std::string_view text) {
  return text.find('\r') != std::string_view::npos && text.find('\n') == std::string_view::npos;
}

std::vector<std::string> split_lines(std::string_view text, LineEnds ends) {
  if (ends == LineEnds::kList) ends = lone_cr_line_ends(text) ? LineEnds::kAnyWithCr : LineEnds::kLfOrCrLf;
  std::vector<std::string> lines;
  size_t start = 0;
  const size_t n = text.size();
  size_t i = 0;
  while (i < n) {
    const char c = text[i];
    if (c == '\n') {
      size_t end = i;
      if (end > start && text[end - 1] == '\r') --end;
      lines.emplace_back(text.substr(start, end - start));
      start = ++i;
    } else if (c == '\r' && ends == LineEnds::kAnyWithCr) {
      lines.emplace_back(text.substr(start, i - start));
      ++i;
      if (i < n && text[i] == '\n') ++i;
      start = i;
    } else {
      ++i;
    }
  }
  if (start < n) {
    std::string_view last = text.substr(start);
    lines.emplace_back(last);
  }
  return lines;
}

std::string read_file(const std::filesystem::path& path) {
  const std::string name = path.string();
  std::FILE* f = fault_injected(FileStep::kOpen, name) ? nullptr : std::fopen(name.c_str(), "rb");
  if (f == nullptr) throw IoError::from_errno("cannot open", name);
  std::string text;
  // A regular file is read up to the size it has now, so one that grows
  // meanwhile (a log being written) ends where it ended at the start. Only a
  // regular file's size means its length: a folder's can be the largest
  // offset there is.
  struct stat info;
  size_t left = SIZE_MAX;
  if (::fstat(::fileno(f), &info) == 0 && S_ISREG(info.st_mode)) {
    left = static_cast<size_t>(info.st_size);
    text.reserve(left);
  }
  char buffer[1 << 16];
  bool failed = false;
  while (left > 0) {
    failed = fault_injected(FileStep::kRead, name);
    const size_t got = failed ? 0 : std::fread(buffer, 1, std::min(sizeof buffer, left), f);
    if (got == 0) break;
    text.append(buffer, got);
    left -= got;
  }
  failed = failed || std::ferror(f) != 0;
  const int read_errno = errno;
  std::fclose(f);
  if (failed) throw IoError("cannot read", name, std::strerror(read_errno));
  return text;
}

std::vector<std::string> read_lines(const std::filesystem::path& path, LineEnds ends) {
  std::string text = read_file(path);
  drop_bom(text);
  return split_lines(text, ends);
}

std::string partial_name(const std::string& path) { return temporary_name(path, "partial"); }

TextWriter::TextWriter(const std::filesystem::path& path, Mode mode) : path_(path.string()) {
  const char* how = mode == Mode::kAppend ? "ab" : "wb";
  if (mode == Mode::kWhole) partial_ = partial_name(path_);
  const std::string& target = partial_.empty() ? path_ : partial_;
  file_ = fault_injected(FileStep::kOpen, path_) ? nullptr : std::fopen(target.c_str(), how);
  if (file_ == nullptr) throw IoError::from_errno("cannot create", path_);
  std::setvbuf(file_, nullptr, _IOFBF, 1 << 16);
}

TextWriter::~TextWriter() {
  if (file_ != nullptr) std::fclose(file_);
  if (!partial_.empty()) ::unlink(partial_.c_str());
}

void TextWriter::write(std::string_view text) {
  if (file_ == nullptr) throw IoError("cannot write", path_, "file is closed");
  if (text.empty()) return;
  if (fault_injected(FileStep::kWrite, path_) || std::fwrite(text.data(), 1, text.size(), file_) != text.size())
    throw IoError::from_errno("cannot write", path_);
}

void TextWriter::write_line(std::string_view text) {
  write(text);
  end_line();
}

namespace {

// Closes a file descriptor when it goes out of scope.
class FdCloser {
 public:
  explicit FdCloser(int fd) : fd_(fd) {}
  ~FdCloser() { ::close(fd_); }
  FdCloser(const FdCloser&) = delete;
  FdCloser& operator=(const FdCloser&) = delete;

 private:
  int fd_;
};

// Writes all size bytes of data to fd, over as many calls as it takes.
// Returns false on a failure, with errno set by the call that failed (a
// write cut short by a full disk fails at the next call).
bool write_all(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = EIO;
      return false;
    }
    data += written;
    size -= static_cast<size_t>(written);
  }
  return true;
}

// Copies count bytes from offset of in to the current end of out, in the
// kernel, or through a buffer where the kernel cannot copy between the two.
// Returns false on a failure, with errno set.
bool copy_bytes(int in, off_t offset, int out, off_t count) {
  bool in_kernel = true;
  std::unique_ptr<char[]> buffer;
  constexpr size_t kBufferSize = 1 << 16;
  while (count > 0) {
    ssize_t copied = -1;
    if (in_kernel) {
      copied = ::copy_file_range(in, &offset, out, nullptr, static_cast<size_t>(count), 0);
      if (copied < 0 && (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)) {
        in_kernel = false;
        continue;
      }
    } else {
      if (!buffer) buffer = std::make_unique<char[]>(kBufferSize);
      copied = ::pread(in, buffer.get(), std::min<size_t>(kBufferSize, static_cast<size_t>(count)), offset);
      if (copied > 0 && !write_all(out, buffer.get(), static_cast<size_t>(copied))) return false;
      offset += copied;
    }
    if (copied < 0) return false;
    if (copied == 0) break;  // the file got shorter meanwhile
    count -= copied;
  }
  return true;
}

}  // namespace

void TextWriter::append_file(const std::filesystem::path& source) {
  if (file_ == nullptr) throw IoError("cannot write", path_, "file is closed");
  const std::string from = source.string();
  const int in = fault_injected(FileStep::kOpen, from) ? -1 : ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) throw IoError::from_errno("cannot open", from);
  const FdCloser closer(in);
  struct stat info {};
  if (fault_injected(FileStep::kRead, from) || ::fstat(in, &info) != 0) throw IoError::from_errno("cannot read", from);
  if (info.st_size == 0) return;
  char last = 0;
  if (::pread(in, &last, 1, info.st_size - 1) != 1) throw IoError::from_errno("cannot read", from);
  if (fault_injected(FileStep::kWrite, path_) || std::fflush(file_) != 0 ||
      !copy_bytes(in, 0, ::fileno(file_), info.st_size))
    throw IoError::from_errno("cannot write", path_);
  if (last != '\n') end_line();
}

void TextWriter::close_synced() {
  if (file_ == nullptr) return;
  if (fault_injected(FileStep::kWrite, path_) || std::fflush(file_) != 0 || ::fsync(::fileno(file_)) != 0)
    throw IoError::from_errno("cannot write", path_);
  close();
}

void TextWriter::close() {
  if (file_ == nullptr) return;
  std::FILE* f = file_;
  file_ = nullptr;
  // A failed close still releases the stream, so the fault is raised after it.
  const bool injected = fault_injected(FileStep::kClose, path_);
  const int injected_errno = errno;
  if (std::fclose(f) != 0) throw IoError::from_errno("cannot close", path_);
  if (injected) throw IoError("cannot close", path_, std::strerror(injected_errno));
  if (partial_.empty()) return;
  if (fault_injected(FileStep::kRename, path_) || std::rename(partial_.c_str(), path_.c_str()) != 0)
    throw IoError::from_errno("cannot replace", path_);
  partial_.clear();
}

}  // namespace brixtel
