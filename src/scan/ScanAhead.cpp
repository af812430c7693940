#include "scan/ScanAhead.h"

#include <algorithm>

namespace brixtel {

ScanAhead::ScanAhead(size_t count, std::function<void(size_t)> job, size_t helpers, size_t max_ahead)
    : count_(count), job_(std::move(job)), max_ahead_(max_ahead), done_(count), errors_(count) {
  helpers_.reserve(helpers);
  for (size_t h = 0; h < helpers; ++h) helpers_.emplace_back([this] { help(); });
}

ScanAhead::~ScanAhead() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  for (std::thread& helper : helpers_) helper.join();
}

size_t ScanAhead::helpers_for(size_t count, unsigned threads) {
  if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
  return std::min<size_t>(threads - 1, count > 0 ? count - 1 : 0);
}

void ScanAhead::await(size_t item) {
  std::unique_lock<std::mutex> lock(mutex_);
  awaited_ = item;
  changed_.notify_all();  // the window of jobs helpers may take has moved
  while (!done_[item]) {
    if (may_start_next()) {
      run(next_++, lock);
    } else {
      changed_.wait(lock);
    }
  }
  if (errors_[item]) std::rethrow_exception(errors_[item]);
}

// Runs a job outside the lock and marks it done.
void ScanAhead::run(size_t item, std::unique_lock<std::mutex>& lock) {
  lock.unlock();
  try {
    job_(item);
  } catch (...) {
    errors_[item] = std::current_exception();
  }
  lock.lock();
  done_[item] = 1;
  changed_.notify_all();
}

void ScanAhead::help() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return stopping_ || next_ >= count_ || may_start_next(); });
    if (stopping_ || next_ >= count_) return;
    run(next_++, lock);
  }
}

}  // namespace brixtel
