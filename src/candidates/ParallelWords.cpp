/*
 * Passes batches of words from the reading thread to one counting thread for each sink. The
 * workers' queues share the same read-only batches, and one mutex and one condition variable guard
 * the queues, the errors and the closing flag. A sink's exception is kept in its worker and thrown
 * again on the reading thread by a later send() or finish().
 */
#include "candidates/ParallelWords.h"

namespace brixtel {

namespace {

constexpr size_t kBatchesWaiting = 8;

}  // namespace

ParallelWords::ParallelWords(const std::vector<CountingSink*>& sinks, bool texts)
    : texts_(texts), batch_(std::make_unique<WordBatch>()) {
  for (CountingSink* sink : sinks) {
    workers_.push_back(std::make_unique<Worker>());
    workers_.back()->sink = sink;
  }
  for (const auto& worker : workers_) worker->thread = std::thread([this, w = worker.get()] { work(*w); });
}

ParallelWords::~ParallelWords() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    closing_ = true;
    for (const auto& worker : workers_) worker->queue.clear();
  }
  changed_.notify_all();
  for (const auto& worker : workers_)
    if (worker->thread.joinable()) worker->thread.join();
}

void ParallelWords::start_file(int32_t file) {
  // A batch can name a file only at its beginning, so the words before it go out first.
  send();
  batch_->file = file;
}

void ParallelWords::send() {
  // A batch with no codes still goes out when it names a file, so the sinks hear of it.
  if (batch_->codes.empty() && batch_->file < 0) return;
  std::shared_ptr<const WordBatch> batch = std::move(batch_);
  batch_ = std::make_unique<WordBatch>();
  batch_->codes.reserve(kBatchCodes);
  if (texts_) batch_->ends.reserve(kBatchCodes);
  std::unique_lock<std::mutex> lock(mutex_);
  for (const auto& worker : workers_) {
    changed_.wait(lock, [&] { return worker->queue.size() < kBatchesWaiting || worker->error; });
    if (worker->error) std::rethrow_exception(worker->error);
    worker->queue.push_back(batch);
  }
  changed_.notify_all();
}

void ParallelWords::finish() {
  send();
  std::unique_lock<std::mutex> lock(mutex_);
  for (const auto& worker : workers_) {
    changed_.wait(lock, [&] { return worker->queue.empty() || worker->error; });
    if (worker->error) std::rethrow_exception(worker->error);
  }
}

void ParallelWords::work(Worker& worker) {
  std::unique_lock<std::mutex> lock(mutex_);
  while (true) {
    changed_.wait(lock, [&] { return closing_ || !worker.queue.empty(); });
    if (closing_) return;
    // The batch stays at the front until it is counted, so an empty queue tells finish() that the
    // work is done, not just taken.
    const std::shared_ptr<const WordBatch> batch = worker.queue.front();
    lock.unlock();
    try {
      if (batch->file >= 0) worker.sink->start_file(batch->file);
      worker.sink->take(*batch);
    } catch (...) {
      lock.lock();
      worker.error = std::current_exception();
      worker.queue.clear();
      changed_.notify_all();
      return;
    }
    lock.lock();
    // Closing empties the queues while a batch is being counted.
    if (closing_) return;
    worker.queue.pop_front();
    changed_.notify_all();
  }
}

}  // namespace brixtel
