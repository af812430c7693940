// A random-access file of fixed-size records: the node file "tree.dvp".
// Every transfer is one positioned read or write, checked at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace brixtel {

class RecordFile {
 public:
  RecordFile() = default;
  ~RecordFile();
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // Creates the file empty, replacing any old one. Throws IoError.
  void create(const std::string& path);
  void close();
  bool is_open() const { return fd_ >= 0; }

  // A read beyond the end of the file reads zero bytes for the missing part.
  void read_at(int64_t offset, void* data, size_t size);
  void write_at(int64_t offset, const void* data, size_t size);

 private:
  int fd_ = -1;
  std::string path_;
};

}  // namespace brixtel
