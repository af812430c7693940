// The one way to stop a run early: a front end asks (the window's Stop and
// close, the command line's signals) from any thread or a signal handler, and
// the engine looks at it between blocks of lines and between phases of a
// run, ending the run cleanly at the next look. Owned by the run's context.
#pragma once

#include <atomic>

namespace brixtel {

// Thrown inside the engine at a look that finds a stop asked for; the run
// driver catches it and ends the run. It never leaves the engine.
struct StopReached {};

class StopRequest {
 public:
  // reason: what asked, for the front end to report (the command line passes
  // the signal number); 0 when nothing more is to be said. Async-signal-safe.
  void request(int reason = 0) noexcept {
    reason_.store(reason, std::memory_order_relaxed);
    requested_.store(true, std::memory_order_release);
  }
  bool requested() const noexcept { return requested_.load(std::memory_order_acquire); }
  int reason() const noexcept { return reason_.load(std::memory_order_relaxed); }
  // The engine's look: throws StopReached once a stop has been asked for.
  void check() const {
    if (requested()) throw StopReached();
  }
  // Called before a run or a list command starts.
  void clear() noexcept {
    requested_.store(false, std::memory_order_relaxed);
    reason_.store(0, std::memory_order_relaxed);
  }

 private:
  static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free);
  std::atomic<bool> requested_ = false;
  std::atomic<int> reason_ = 0;
};

}  // namespace brixtel
