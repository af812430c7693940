#include "io/RecordFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <numeric>

#include "io/FaultHook.h"
#include "io/IoError.h"

namespace brixtel {

namespace {

// A window spans at least this many bytes; on 32-bit builds only a few
// windows stay mapped at once, so the address space is never exhausted.
constexpr size_t kMinWindowBytes = size_t{16} << 20;
constexpr size_t kMaxMappedWindows = sizeof(void*) == 4 ? 16 : SIZE_MAX;

}  // namespace

RecordFile::~RecordFile() {
  try {
    close();
  } catch (const IoError&) {
    // Destruction ends the file's use; there is nothing to report to.
  }
}

void RecordFile::create(const std::string& path) {
  close();
  path_ = path;
  const int flags = O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC;
  fd_ = fault_injected(FileStep::kOpen, path) ? -1 : ::open(path.c_str(), flags, 0644);
  if (fd_ < 0) throw IoError::from_errno("cannot create", path);
  // A whole number of records that is also a whole number of pages.
  const auto page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
  const size_t unit = std::lcm(page, record_size_);
  window_records_ = ((kMinWindowBytes + unit - 1) / unit) * unit / record_size_;
  reserved_bytes_ = 0;
  written_end_ = 0;
  populated_end_ = 0;
}

void RecordFile::close() {
  if (fd_ < 0) return;
  const size_t window_bytes = window_records_ * record_size_;
  for (unsigned char*& window : windows_) {
    if (window != nullptr) ::munmap(window, window_bytes);
    window = nullptr;
  }
  windows_.clear();
  mapped_order_.clear();
  const int fd = fd_;
  fd_ = -1;
  const bool cut =
      !fault_injected(FileStep::kClose, path_) && ::ftruncate(fd, static_cast<off_t>(written_end_)) == 0;
  const int cut_errno = errno;
  if (::close(fd) != 0) throw IoError::from_errno("cannot close", path_);
  if (!cut) throw IoError("cannot write", path_, std::strerror(cut_errno));
}

void RecordFile::map_window(size_t window) {
  const size_t window_bytes = window_records_ * record_size_;
  const int64_t end = static_cast<int64_t>((window + 1) * window_bytes);
  if (end > reserved_bytes_) {
    if (fault_injected(FileStep::kWrite, path_)) throw IoError::from_errno("cannot write", path_);
    const int error = ::posix_fallocate(fd_, static_cast<off_t>(reserved_bytes_), static_cast<off_t>(end - reserved_bytes_));
    if (error != 0) throw IoError("cannot write", path_, std::strerror(error));
    reserved_bytes_ = end;
  }
  if (mapped_order_.size() >= kMaxMappedWindows) {
    const size_t oldest = mapped_order_.front();
    mapped_order_.erase(mapped_order_.begin());
    ::munmap(windows_[oldest], window_bytes);
    windows_[oldest] = nullptr;
  }
  void* base = ::mmap(nullptr, window_bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd_,
                      static_cast<off_t>(window * window_bytes));
  if (base == MAP_FAILED) throw IoError::from_errno("cannot map", path_);
  windows_[window] = static_cast<unsigned char*>(base);
  mapped_order_.push_back(window);
}

unsigned char* RecordFile::record_at(int64_t record) {
  if (fd_ < 0) throw IoError("cannot use", path_, "file is closed");
  const auto index = static_cast<size_t>(record);
  const size_t window = index / window_records_;
  if (window >= windows_.size()) windows_.resize(window + 1, nullptr);
  if (windows_[window] == nullptr) map_window(window);
  return windows_[window] + (index % window_records_) * record_size_;
}

const unsigned char* RecordFile::read(int64_t record) { return record_at(record); }

unsigned char* RecordFile::write(int64_t record) {
  unsigned char* at = record_at(record);
  const int64_t end = (record + 1) * static_cast<int64_t>(record_size_);
  if (end > populated_end_) populate_from(record * static_cast<int64_t>(record_size_));
  written_end_ = std::max(written_end_, end);
  return at;
}

// The file grows record by record, and a write to a page not yet in memory
// costs a page fault: the pages ahead are made ready a stretch at a time,
// up to the end of the window, which costs far less than one fault a page.
void RecordFile::populate_from(int64_t offset) {
  constexpr int64_t kStretch = int64_t{2} << 20;
  const auto window_bytes = static_cast<int64_t>(window_records_ * record_size_);
  const int64_t window = offset / window_bytes;
  const int64_t page_size = ::sysconf(_SC_PAGESIZE);
  const int64_t from = offset / page_size * page_size;
  const int64_t to = std::min(from + kStretch, (window + 1) * window_bytes);
  populated_end_ = to;
#ifdef MADV_POPULATE_WRITE
  // A hint: where it fails, the pages come in one fault at a time.
  ::madvise(windows_[static_cast<size_t>(window)] + (from - window * window_bytes), static_cast<size_t>(to - from),
            MADV_POPULATE_WRITE);
#endif
}

}  // namespace brixtel
