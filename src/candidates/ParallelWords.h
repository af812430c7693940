// A stream of words read on one thread and counted on several: each word is
// handed on as a code (a number the reading gives it; kBreak where no
// sequence runs across) and, when asked for, its text, in batches, and every
// counting thread sees all of them, in order, through a sink of its own
// (which keeps to its share). At most a few batches wait for each thread, so
// memory stays bounded.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "ngrams/WordHash.h"

namespace brixtel {

// Words handed on together.
struct WordBatch {
  int32_t file = -1;  // a file that starts at the batch's beginning; -1 for none
  std::vector<uint64_t> codes;
  // With texts: where each code's text ends in text ("" for a break).
  std::string text;
  std::vector<uint32_t> ends;

  // REQUIRES: the batch has texts.
  std::string_view word(size_t i) const {
    const uint32_t begin = i == 0 ? 0 : ends[i - 1];
    return std::string_view(text).substr(begin, ends[i] - begin);
  }
};

class CountingSink {
 public:
  virtual ~CountingSink() = default;
  // The words from here on are of input file `file`.
  virtual void start_file(int32_t file) = 0;
  // The next words.
  virtual void take(const WordBatch& batch) = 0;
};

class ParallelWords {
 public:
  // A thread for each sink; texts: whether the words' texts are handed on.
  // REQUIRES: the sinks outlive this.
  ParallelWords(const std::vector<CountingSink*>& sinks, bool texts);
  // Stops the threads; what they have not counted is dropped.
  ~ParallelWords();
  ParallelWords(const ParallelWords&) = delete;
  ParallelWords& operator=(const ParallelWords&) = delete;

  void start_file(int32_t file);
  // The next word's code and text, or kBreak and "".
  void add(uint64_t code, std::string_view text = {}) {
    batch_->codes.push_back(code);
    if (texts_) {
      batch_->text.append(text);
      batch_->ends.push_back(static_cast<uint32_t>(batch_->text.size()));
    }
    if (batch_->codes.size() >= kBatchCodes) send();
  }
  // Hands on the last batch and waits until every thread has counted all.
  // Rethrows what a sink threw.
  void finish();

 private:
  static constexpr size_t kBatchCodes = size_t{1} << 15;

  struct Worker {
    CountingSink* sink = nullptr;
    std::deque<std::shared_ptr<const WordBatch>> queue;
    std::exception_ptr error;
    std::thread thread;
  };

  void send();
  void work(Worker& worker);

  std::mutex mutex_;
  std::condition_variable changed_;
  bool closing_ = false;
  const bool texts_;
  std::unique_ptr<WordBatch> batch_;
  std::vector<std::unique_ptr<Worker>> workers_;
};

}  // namespace brixtel
