// The one way to stop a run early: a front end asks (the window's Stop and
// close, the command line's signals) from any thread or a signal handler, and
// the engine looks at it between blocks of lines, between phases of a run and
// every few hundred steps inside each phase that can take long, ending the
// run cleanly at the next look. Owned by the run's context.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <utility>

namespace brixtel {

// Thrown inside the engine at a look that finds a stop asked for; the run
// driver catches it and ends the run. It never leaves the engine.
struct StopReached {};

// The phases of a run that look at a stop inside them.
// kCandidates: the readings of a candidates run.
enum class RunPhase { kLists, kSort, kReport, kTables, kWorkbook, kConcordance, kCandidates };

class StopRequest {
 public:
  // reason: what asked, for the front end to report (the command line passes
  // the signal number); 0 when nothing more is to be said. Async-signal-safe.
  void request(int reason = 0) noexcept {
    reason_.store(reason, std::memory_order_relaxed);
    requested_.store(true, std::memory_order_release);
  }
  // Asked for here, or of the request this one follows.
  bool requested() const noexcept {
    return requested_.load(std::memory_order_acquire) || (outer_ != nullptr && outer_->requested());
  }
  int reason() const noexcept {
    return requested_.load(std::memory_order_acquire) || outer_ == nullptr ? reason_.load(std::memory_order_relaxed)
                                                                           : outer_->reason();
  }
  // A run inside another (the reference corpus's profile) stops when the
  // outer one is asked to. REQUIRES: outer outlives this, set before the
  // inner run starts.
  void follow(const StopRequest& outer) noexcept { outer_ = &outer; }
  // The engine's look: throws StopReached once a stop has been asked for.
  void check() const {
    if (requested()) throw StopReached();
  }
  // A look inside a phase: the look hook first, when one is set, then check().
  void check(RunPhase phase) const {
    if (look_hook_) look_hook_(phase);
    check();
  }
  // The same look for a thread that cannot end the run itself: whether a stop
  // has been asked for.
  bool requested(RunPhase phase) const {
    if (look_hook_) look_hook_(phase);
    return requested();
  }
  // For tests: called at every look inside a phase, on the thread that looks
  // (a stop asked for there arrives in the middle of the phase).
  void set_look_hook(std::function<void(RunPhase)> hook) { look_hook_ = std::move(hook); }

  // Called before a run or a list command starts.
  void clear() noexcept {
    requested_.store(false, std::memory_order_relaxed);
    reason_.store(0, std::memory_order_relaxed);
  }

 private:
  static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free);
  std::atomic<bool> requested_ = false;
  std::atomic<int> reason_ = 0;
  const StopRequest* outer_ = nullptr;
  std::function<void(RunPhase)> look_hook_;
};

// The looks of a loop inside a phase: one every kEvery steps.
class PhaseLooks {
 public:
  static constexpr uint32_t kEvery = 256;

  PhaseLooks(const StopRequest& stop, RunPhase phase) : stop_(stop), phase_(phase) {}
  void step() {
    if (++steps_ % kEvery == 0) stop_.check(phase_);
  }

 private:
  const StopRequest& stop_;
  const RunPhase phase_;
  uint32_t steps_ = 0;
};

}  // namespace brixtel
