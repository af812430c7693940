#include "io/RecordFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <numeric>

#include "io/Env.h"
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
  if (!fault_injected(FileStep::kOpen, path)) file_ = Env::system().create_mapped(path);
  if (file_ == nullptr) throw IoError::from_errno("cannot create", path);
  // A whole number of records that is also a whole number of mapping units.
  const size_t unit = std::lcm(Env::system().map_granularity(), record_size_);
  window_records_ = ((kMinWindowBytes + unit - 1) / unit) * unit / record_size_;
  reserved_bytes_ = 0;
  written_end_ = 0;
  populated_end_ = 0;
}

void RecordFile::close() {
  if (file_ == nullptr) return;
  const size_t window_bytes = window_records_ * record_size_;
  for (unsigned char*& window : windows_) {
    if (window != nullptr) file_->unmap(window, window_bytes);
    window = nullptr;
  }
  windows_.clear();
  mapped_order_.clear();
  const std::unique_ptr<MappedFile> file = std::move(file_);
  const bool injected = fault_injected(FileStep::kClose, path_);
  const int injected_errno = errno;
  int cut_error = file->close(injected ? -1 : written_end_);
  if (injected) cut_error = injected_errno;
  if (cut_error != 0) throw IoError("cannot write", path_, std::strerror(cut_error));
}

void RecordFile::map_window(size_t window) {
  const size_t window_bytes = window_records_ * record_size_;
  const int64_t end = static_cast<int64_t>((window + 1) * window_bytes);
  if (end > reserved_bytes_) {
    if (fault_injected(FileStep::kWrite, path_)) throw IoError::from_errno("cannot write", path_);
    const int error = file_->reserve(reserved_bytes_, end);
    if (error != 0) throw IoError("cannot write", path_, std::strerror(error));
    reserved_bytes_ = end;
  }
  if (mapped_order_.size() >= kMaxMappedWindows) {
    const size_t oldest = mapped_order_.front();
    mapped_order_.erase(mapped_order_.begin());
    file_->unmap(windows_[oldest], window_bytes);
    windows_[oldest] = nullptr;
  }
  unsigned char* base = file_->map(static_cast<int64_t>(window * window_bytes), window_bytes);
  if (base == nullptr) throw IoError::from_errno("cannot map", path_);
  windows_[window] = base;
  mapped_order_.push_back(window);
}

unsigned char* RecordFile::record_at(int64_t record) {
  if (file_ == nullptr) throw IoError("cannot use", path_, "file is closed");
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
  const auto page_size = static_cast<int64_t>(Env::system().map_granularity());
  const int64_t from = offset / page_size * page_size;
  const int64_t to = std::min(from + kStretch, (window + 1) * window_bytes);
  populated_end_ = to;
  file_->prefault(windows_[static_cast<size_t>(window)] + (from - window * window_bytes),
                  static_cast<size_t>(to - from));
}

}  // namespace brixtel
