#include "candidates/ParallelWords.h"

namespace brixtel {

namespace {

constexpr size_t kBatchBytes = size_t{1} << 18;
constexpr size_t kBatchesWaiting = 8;

}  // namespace

ParallelWords::ParallelWords(const std::vector<CountingSink*>& sinks) : batch_(std::make_unique<Batch>()) {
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
  send();
  batch_->file = file;
}

void ParallelWords::word(std::string_view text) {
  batch_->text.append(text);
  batch_->ends.push_back(static_cast<uint32_t>(batch_->text.size()));
  if (batch_->text.size() >= kBatchBytes) send();
}

void ParallelWords::boundary() { batch_->ends.push_back(static_cast<uint32_t>(batch_->text.size())); }

void ParallelWords::send() {
  if (batch_->ends.empty() && batch_->file < 0) return;
  std::shared_ptr<const Batch> batch = std::move(batch_);
  batch_ = std::make_unique<Batch>();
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
    const std::shared_ptr<const Batch> batch = worker.queue.front();
    lock.unlock();
    try {
      count(*batch, *worker.sink);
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

void ParallelWords::count(const Batch& batch, CountingSink& sink) {
  if (batch.file >= 0) sink.start_file(batch.file);
  uint32_t begin = 0;
  for (const uint32_t end : batch.ends) {
    if (end == begin)
      sink.boundary();
    else
      sink.word(std::string_view(batch.text).substr(begin, end - begin));
    begin = end;
  }
}

}  // namespace brixtel
