/*
 * Shares one job queue between helper threads and the caller. Both claim the job at next_, in
 * help() or await(), and execute it through run(), unlocked. One mutex guards the shared state;
 * one condition variable signals new jobs, a moved window, finished jobs and shutdown.
 */
#include "scan/ScanAhead.h"

#include <algorithm>
#include <utility>

#include "core/UsableCores.h"

namespace brixtel {

ScanAhead::ScanAhead(size_t helpers, size_t max_ahead) : max_ahead_(max_ahead) {
  helpers_.reserve(helpers);
  for (size_t h = 0; h < helpers; ++h) helpers_.emplace_back([this] { help(); });
}

ScanAhead::~ScanAhead() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    // Set under the lock, so a helper about to sleep cannot miss it.
    stopping_ = true;
  }
  changed_.notify_all();
  for (std::thread& helper : helpers_) helper.join();
}

size_t ScanAhead::helpers_for(unsigned threads) {
  if (threads == 0) threads = usable_cores();
  // The caller runs jobs too: 4 threads mean 3 helpers.
  return threads - 1;
}

size_t ScanAhead::add(std::function<void()> job) {
  size_t item = 0;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    item = jobs_.size();
    jobs_.push_back(Job{std::move(job), false, nullptr});
  }
  changed_.notify_all();
  return item;
}

void ScanAhead::await(size_t item) {
  std::unique_lock<std::mutex> lock(mutex_);
  awaited_ = item;
  changed_.notify_all();  // the window of jobs helpers may take has moved
  while (!jobs_[item].done) {
    // With awaited_ 5 and max_ahead_ 2, jobs up to 7 may start, so an unclaimed awaited job is
    // always within reach.
    if (may_start_next()) {
      run(next_++, lock);
    } else {
      changed_.wait(lock);
    }
  }
  if (jobs_[item].error) std::rethrow_exception(jobs_[item].error);
}

// Runs a job outside the lock and marks it done; its function is dropped
// with what it held.
void ScanAhead::run(size_t item, std::unique_lock<std::mutex>& lock) {
  Job& job = jobs_[item];
  std::function<void()> work = std::move(job.run);
  lock.unlock();
  std::exception_ptr error;
  try {
    work();
  } catch (...) {
    error = std::current_exception();
  }
  // Destroys the captures before done is visible and without holding the mutex.
  work = nullptr;
  lock.lock();
  job.error = error;
  job.done = true;
  changed_.notify_all();
}

void ScanAhead::help() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return stopping_ || may_start_next(); });
    if (stopping_) return;
    run(next_++, lock);
  }
}

}  // namespace brixtel
