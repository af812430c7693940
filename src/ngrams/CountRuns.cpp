/*
 * Collects runs of (key, file, count) records in scratch files and merges them, so that a sink
 * gets each distinct key once with its counts per file. The calls go start_run, add for each
 * record, end_run, and after the last run merge. Each run must hold its keys in ascending byte
 * order, because the merge compares only the next record of each run. The order of runs_ matters
 * too: it decides the order of a key's counts, so a group merged early goes back to the place it
 * came from.
 */
#include "ngrams/CountRuns.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <queue>

#include "io/Env.h"
#include "io/IoError.h"
#include "io/PathText.h"

namespace brixtel {

namespace {

constexpr size_t kBufferBytes = size_t{1} << 18;
// Runs merged at once; more are merged in groups first, so that few files
// are open and each has a buffer of its own.
constexpr size_t kMaxFanIn = 64;

// Writes seven bits a byte, lowest first, with the high bit set on all but the last byte. 300
// becomes 0xAC 0x02: 300 & 0x7f is 0x2C, marked with 0x80, and 300 >> 7 is 2.
void put_number(std::string& out, uint64_t value) {
  while (value >= 0x80) {
    out.push_back(static_cast<char>(0x80 | (value & 0x7f)));
    value >>= 7;
  }
  out.push_back(static_cast<char>(value));
}

}  // namespace

// A scratch file of records, removed from its folder once opened.
class CountRuns::File {
 public:
  explicit File(const std::string& folder) {
    std::string name = path_text(fs_path(folder.empty() ? "." : folder) / ".brixtel-counts-");
    file_ = Env::system().anonymous_file(name);
    if (file_ == nullptr) throw IoError::from_errno("Cannot create scratch file", name);
    name_ = name;
  }
  // file_ is not null here, since a constructor that throws runs no destructor.
  ~File() { std::fclose(file_); }
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  // The key's length goes first, so a key may hold any bytes. The file number passes through
  // uint32_t, which keeps a negative one to five bytes and lets the reader cast it back.
  void add(std::string_view key, int32_t file, int64_t count) {
    put_number(buffer_, key.size());
    buffer_.append(key);
    put_number(buffer_, static_cast<uint32_t>(file));
    put_number(buffer_, static_cast<uint64_t>(count));
    if (buffer_.size() >= kBufferBytes) flush();
  }
  void flush() {
    if (!buffer_.empty() && std::fwrite(buffer_.data(), 1, buffer_.size(), file_) != buffer_.size())
      throw IoError::from_errno("Cannot write scratch file", name_);
    buffer_.clear();
  }
  // Ends the writing; reading starts at the beginning.
  void rewind() {
    flush();
    // A stream must be flushed or repositioned between writing and reading.
    if (std::fflush(file_) != 0 || std::fseek(file_, 0, SEEK_SET) != 0)
      throw IoError::from_errno("Cannot write scratch file", name_);
  }
  // Up to `size` bytes into `to`; 0 at the end.
  size_t read(char* to, size_t size) {
    const size_t got = std::fread(to, 1, size, file_);
    if (got == 0 && std::ferror(file_)) throw IoError::from_errno("Cannot read scratch file", name_);
    return got;
  }
  const std::string& name() const { return name_; }

 private:
  std::FILE* file_ = nullptr;
  std::string name_;
  std::string buffer_;
};

// The records of one run, one after another.
class CountRuns::Reader {
 public:
  explicit Reader(File& file) : file_(file) { file_.rewind(); }

  // Reads the next record; false at the run's end.
  bool next() {
    // Only here, between two records, is the end of the file a normal end; anywhere later it means
    // a damaged run.
    if (!fill(1)) return false;
    const uint64_t stored = number();
    // A key longer than the address space can hold comes only from a damaged run.
    if (stored > std::numeric_limits<size_t>::max() / 2) damaged();
    // The limit just checked also keeps length + kBufferBytes in fill from wrapping.
    const auto length = static_cast<size_t>(stored);
    if (!fill(length)) damaged();
    key_.assign(buffer_.data() + at_, length);
    at_ += length;
    file_number_ = static_cast<int32_t>(number());
    count_ = static_cast<int64_t>(number());
    return true;
  }
  const std::string& key() const { return key_; }
  int32_t file() const { return file_number_; }
  int64_t count() const { return count_; }

 private:
  [[noreturn]] void damaged() const { throw IoError("Cannot read scratch file", file_.name(), "run cut short"); }
  // Whether `bytes` bytes lie ahead in the buffer, reading on as needed.
  bool fill(size_t bytes) {
    // Unread bytes lie from at_ to end_; what follows end_ is filler. With at_ 262141, end_ 262145
    // and 10 bytes wanted, the 4 unread bytes move to the front, the buffer is resized to 262154
    // and the read asks for up to 262150. Since bytes move, no pointer into buffer_ outlives a
    // call.
    if (end_ - at_ >= bytes) return true;
    buffer_.erase(0, at_);
    end_ -= at_;
    at_ = 0;
    if (buffer_.size() < bytes + kBufferBytes) buffer_.resize(bytes + kBufferBytes);
    while (end_ < bytes) {
      const size_t got = file_.read(buffer_.data() + end_, buffer_.size() - end_);
      if (got == 0) return false;
      end_ += got;
    }
    return true;
  }
  uint64_t number() {
    uint64_t value = 0;
    // Ten bytes cover 64 bits; a tenth byte with its high bit still set is taken as damage.
    for (int shift = 0; shift < 64; shift += 7) {
      if (!fill(1)) damaged();
      const auto byte = static_cast<uint8_t>(buffer_[at_++]);
      value |= static_cast<uint64_t>(byte & 0x7f) << shift;
      if (byte < 0x80) return value;
    }
    damaged();
  }

  File& file_;
  std::string buffer_;
  size_t at_ = 0;
  size_t end_ = 0;
  std::string key_;
  int32_t file_number_ = 0;
  int64_t count_ = 0;
};

CountRuns::CountRuns(std::string folder, const StopRequest* stop) : folder_(std::move(folder)), stop_(stop) {}

CountRuns::~CountRuns() = default;

void CountRuns::start_run() { writing_ = std::make_unique<File>(folder_); }

void CountRuns::add(std::string_view key, int32_t file, int64_t count) { writing_->add(key, file, count); }

void CountRuns::end_run() {
  writing_->flush();
  runs_.push_back(std::move(writing_));
  ++runs_ended_;
  // At 128 runs the first 64 become one, which leaves 65, so the number of open files stays
  // bounded.
  if (runs_.size() >= 2 * kMaxFanIn) merge_front(kMaxFanIn);
}

void CountRuns::merge_front(size_t count) {
  std::vector<std::unique_ptr<File>> group(std::make_move_iterator(runs_.begin()),
                                           std::make_move_iterator(runs_.begin() + static_cast<std::ptrdiff_t>(count)));
  runs_.erase(runs_.begin(), runs_.begin() + static_cast<std::ptrdiff_t>(count));
  auto merged = std::make_unique<File>(folder_);
  merge_runs(std::move(group), [&merged](std::string_view key, std::span<const FileTally> counts) {
    for (const FileTally& c : counts) merged->add(key, c.file, c.count);
  });
  merged->flush();
  // The merged run holds the earliest records, so it must go to the front to keep equal keys in
  // run order.
  runs_.insert(runs_.begin(), std::move(merged));
}

// At most 127 runs wait after end_run, and merging 64 of them leaves at most 64 for the last pass.
// The runs are used up, so a second call finds none.
void CountRuns::merge(const KeySink& sink) {
  while (runs_.size() > kMaxFanIn) merge_front(kMaxFanIn);
  merge_runs(std::move(runs_), sink);
  runs_.clear();
}

void CountRuns::merge_runs(std::vector<std::unique_ptr<File>> runs, const KeySink& sink) {
  std::vector<std::unique_ptr<Reader>> readers;
  for (const auto& run : runs) readers.push_back(std::make_unique<Reader>(*run));
  // The next record of each run; of equal keys the earlier run first, so a
  // key's counts come in file order.
  const auto later = [&readers](size_t a, size_t b) {
    // priority_queue keeps its greatest element on top, so the comparison is reversed to bring up
    // the smallest key, then the lowest run index.
    const int order = readers[a]->key().compare(readers[b]->key());
    return order != 0 ? order > 0 : a > b;
  };
  std::priority_queue<size_t, std::vector<size_t>, decltype(later)> heads(later);
  for (size_t i = 0; i < readers.size(); ++i)
    if (readers[i]->next()) heads.push(i);
  std::string key;
  std::vector<FileTally> counts;
  const StopRequest no_stop;
  PhaseLooks looks(stop_ != nullptr ? *stop_ : no_stop, RunPhase::kCandidates);
  while (!heads.empty()) {
    looks.step();
    // Copied, because next() overwrites the reader's own key.
    key = readers[heads.top()]->key();
    counts.clear();
    while (!heads.empty() && readers[heads.top()]->key() == key) {
      const size_t i = heads.top();
      // The heap compares the readers' current keys, so a reader may advance only while its index
      // is out of the heap.
      heads.pop();
      Reader& reader = *readers[i];
      // Sums neighbours of the same file: file 3 with 5 in one run and 2 in the next gives one
      // tally of 7. Only the last tally is compared, which relies on the counts coming in file
      // order.
      if (!counts.empty() && counts.back().file == reader.file())
        counts.back().count += reader.count();
      else
        counts.push_back(FileTally{reader.file(), reader.count()});
      // A merged run can hold the same key once per file; its index then comes up again before
      // those of later runs.
      if (reader.next()) heads.push(i);
    }
    // key and counts are reused for the next key, so the sink must copy what it wants to keep.
    sink(key, counts);
  }
}

}  // namespace brixtel
