// SIGINT, SIGTERM, SIGHUP and SIGPIPE during a command: instead of ending the
// program where it stands, each asks the run to stop (StopRequest, with the
// signal number as its reason), so the run removes its scratch files and
// unfinished result, changes no list, and the command exits 128 + the
// signal's number, as shells report a program ended by that signal. The
// first three are blocked from construction to destruction and read on a
// thread of this object's own. SIGPIPE (standard output or error read by no
// one any more) is sent to the thread whose write failed, so a handler takes
// it there; the write fails with EPIPE and the run goes on to its next look.
// On Windows the console's events take the signals' place (StopSignals
// Windows.cpp): Ctrl+C and Ctrl+Break as SIGINT (status 130), the console
// window closed as SIGHUP (129), logoff and shutdown as SIGTERM (143).
#pragma once

#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>

#include <thread>
#endif

#include "core/StopRequest.h"

namespace brixtel::cli {

class StopSignals {
 public:
  // REQUIRES: one at a time in the process; constructed before the threads of the run are started (they
  // inherit the blocked signals); stop outlives this object.
  explicit StopSignals(StopRequest& stop);
  // Stops listening and unblocks the signals again.
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // The exit status of a command whose run ended at one of these signals.
  static int exit_status(int signal_number) { return 128 + signal_number; }

 private:
  StopRequest& stop_;
#ifdef _WIN32
  HANDLE finished_ = nullptr;  // set by the destructor: the run has ended
#else
  void listen();

  sigset_t previous_mask_{};
  struct sigaction previous_pipe_action_ {};
  int signal_fd_ = -1;
  int wake_fd_ = -1;  // written by the destructor to end listen()
  std::thread listener_;
#endif
};

}  // namespace brixtel::cli
