// A random-access file of fixed-size records: the node file "tree.dvp".
// Records are reached through memory-mapped windows of the file, so a record
// transfer is one copy with no system call; space is reserved on disk before
// a window is mapped, so a full disk fails as an IoError, not as a fault.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "io/Env.h"

namespace brixtel {

class RecordFile {
 public:
  explicit RecordFile(size_t record_size) : record_size_(record_size) {}
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // Creates the file empty, replacing any old one. Throws IoError.
  void create(const std::string& path);
  // Unmaps the windows and cuts the file to the records written. Throws IoError.
  void close();
  bool is_open() const { return file_ != nullptr; }

  // Record number `record` (0-based) as a byte range of record_size bytes;
  // its place in the file is record × record_size. A record never written
  // reads as zero bytes. The pointer stays valid until the next call.
  const unsigned char* read(int64_t record);
  unsigned char* write(int64_t record);

 private:
  unsigned char* record_at(int64_t record);
  void map_window(size_t window);
  void populate_from(int64_t offset);

  size_t record_size_;
  size_t window_records_ = 0;  // records a window holds; windows are page-aligned
  std::unique_ptr<MappedFile> file_;
  std::string path_;
  int64_t reserved_bytes_ = 0;  // file size set aside on disk
  int64_t written_end_ = 0;     // end of the last record written: the file's true length
  int64_t populated_end_ = 0;   // pages of the file before this are made ready for writing
  std::vector<unsigned char*> windows_;
  std::vector<size_t> mapped_order_;  // windows in the order they were mapped
};

}  // namespace brixtel
