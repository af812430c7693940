// Runs jobs on helper threads ahead of a caller that needs their results in
// the order the jobs were added. The caller waits for each job in turn with
// await(); while its next job is still running elsewhere it takes on further
// jobs itself instead of idling. Helpers stay at most `max_ahead` jobs ahead
// of the job awaited last, which bounds the results held at once.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace brixtel {

class ScanAhead {
 public:
  ScanAhead(size_t helpers, size_t max_ahead);
  // Stops the helpers after their current job and joins them; jobs not yet
  // started are dropped.
  ~ScanAhead();
  ScanAhead(const ScanAhead&) = delete;
  ScanAhead& operator=(const ScanAhead&) = delete;

  // Queues a job and returns its number; jobs are numbered from 0 in the
  // order they are added. The job must be safe to run on any thread
  // alongside the others.
  size_t add(std::function<void()> job);

  // Returns once job `item` has run; rethrows what the job threw.
  // REQUIRES: item was added; items are awaited in increasing order.
  void await(size_t item);

  // Helper threads worth starting when `threads` threads are asked for in
  // all (0: one a usable core, see usable_cores).
  static size_t helpers_for(unsigned threads);

 private:
  struct Job {
    std::function<void()> run;
    bool done = false;
    std::exception_ptr error;
  };

  bool may_start_next() const { return next_ < jobs_.size() && next_ <= awaited_ + max_ahead_; }
  void run(size_t item, std::unique_lock<std::mutex>& lock);
  void help();

  const size_t max_ahead_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> jobs_;  // a deque keeps a job in place while others are added
  size_t next_ = 0;       // the first job nobody has taken
  size_t awaited_ = 0;    // the job the caller waits for or consumes
  bool stopping_ = false;
  std::vector<std::thread> helpers_;
};

}  // namespace brixtel
