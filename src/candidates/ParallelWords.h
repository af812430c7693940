// A stream of words read on one thread and counted on several: the words are
// handed on in batches, and every counting thread sees all of them, in order,
// through a sink of its own (which keeps to its share). At most a few
// batches wait for each thread, so memory stays bounded.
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

#include "candidates/CorpusWords.h"

namespace brixtel {

class CountingSink : public WordSink {
 public:
  // The words from here on are of input file `file`.
  virtual void start_file(int32_t file) = 0;
};

class ParallelWords : public WordSink {
 public:
  // A thread for each sink. REQUIRES: the sinks outlive this.
  explicit ParallelWords(const std::vector<CountingSink*>& sinks);
  // Stops the threads; what they have not counted is dropped.
  ~ParallelWords();
  ParallelWords(const ParallelWords&) = delete;
  ParallelWords& operator=(const ParallelWords&) = delete;

  void start_file(int32_t file);
  void word(std::string_view text) override;
  void boundary() override;
  // Hands on the last batch and waits until every thread has counted all.
  // Rethrows what a sink threw.
  void finish();

 private:
  struct Batch {
    int32_t file = -1;  // a file that starts at the batch's beginning; -1 for none
    std::string text;
    std::vector<uint32_t> ends;  // of each word in text; a boundary ends where the one before does
  };
  struct Worker {
    CountingSink* sink = nullptr;
    std::deque<std::shared_ptr<const Batch>> queue;
    std::exception_ptr error;
    std::thread thread;
  };

  void send();
  void work(Worker& worker);
  static void count(const Batch& batch, CountingSink& sink);

  std::mutex mutex_;
  std::condition_variable changed_;
  bool closing_ = false;
  std::unique_ptr<Batch> batch_;
  std::vector<std::unique_ptr<Worker>> workers_;
};

}  // namespace brixtel
