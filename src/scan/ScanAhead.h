// Runs jobs 0 to count - 1 on helper threads ahead of a caller that needs
// their results in number order. The caller waits for each job in turn with
// await(); while its next job is still running elsewhere it takes on further
// jobs itself instead of idling. Helpers stay at most `max_ahead` jobs ahead
// of the caller, which bounds the results held at once.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace brixtel {

class ScanAhead {
 public:
  // job(i) must be safe to run on any thread alongside other jobs.
  ScanAhead(size_t count, std::function<void(size_t)> job, size_t helpers, size_t max_ahead);
  // Stops the helpers after their current job and joins them.
  ~ScanAhead();
  ScanAhead(const ScanAhead&) = delete;
  ScanAhead& operator=(const ScanAhead&) = delete;

  // Returns once job `item` has run; rethrows what the job threw.
  // REQUIRES: items are awaited in increasing order.
  void await(size_t item);

  // Helper threads worth starting for `count` jobs on this machine, when
  // `threads` threads are asked for in all (0: one a core).
  static size_t helpers_for(size_t count, unsigned threads);

 private:
  bool may_start_next() const { return next_ < count_ && next_ <= awaited_ + max_ahead_; }
  void run(size_t item, std::unique_lock<std::mutex>& lock);
  void help();

  const size_t count_;
  const std::function<void(size_t)> job_;
  const size_t max_ahead_;
  std::mutex mutex_;
  std::condition_variable changed_;
  size_t next_ = 0;     // the first job nobody has taken
  size_t awaited_ = 0;  // the job the caller waits for or consumes
  bool stopping_ = false;
  std::vector<uint8_t> done_;
  std::vector<std::exception_ptr> errors_;
  std::vector<std::thread> helpers_;
};

}  // namespace brixtel
