// The console's events as stop signals. Windows calls the handler on a
// thread of its own. After a close, logoff or shutdown event it ends the
// process as soon as the handler returns (and after a few seconds in any
// case), so the handler waits there until the run has stopped and cleaned up.
#include "cli/StopSignals.h"

#include <atomic>
#include <system_error>

namespace brixtel::cli {

namespace {

// The numbers the stops report, as the signals of the same meaning on POSIX
// systems, so that exit statuses agree across systems.
constexpr int kInterrupt = 2;  // SIGINT
constexpr int kHangUp = 1;     // SIGHUP
constexpr int kTerminate = 15; // SIGTERM

// Windows waits up to 5 seconds after a close event before ending the
// process; the run is given a little less.
constexpr DWORD kCloseWaitMs = 4500;

struct Listener {
  StopRequest* stop;
  HANDLE finished;
};
std::atomic<Listener*> listener{nullptr};
std::atomic<int> handlers_inside{0};  // the destructor waits until none looks at the listener

// Counts a handler in from before it looks at the listener until it is done.
class Inside {
 public:
  Inside() { handlers_inside.fetch_add(1, std::memory_order_acq_rel); }
  ~Inside() { handlers_inside.fetch_sub(1, std::memory_order_acq_rel); }
  Inside(const Inside&) = delete;
  Inside& operator=(const Inside&) = delete;
};

BOOL WINAPI on_console_event(DWORD event) {
  const Inside inside;
  Listener* const to = listener.load(std::memory_order_acquire);
  if (to == nullptr) return FALSE;
  int reason = kInterrupt;
  if (event == CTRL_CLOSE_EVENT) reason = kHangUp;
  if (event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT) reason = kTerminate;
  // The first event decides the status; later ones find the run stopping.
  if (!to->stop->requested()) to->stop->request(reason);
  if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) return TRUE;
  WaitForSingleObject(to->finished, kCloseWaitMs);
  return TRUE;
}

}  // namespace

StopSignals::StopSignals(StopRequest& stop) : stop_(stop) {
  finished_ = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  if (finished_ == nullptr)
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), "cannot listen for the stops");
  static Listener current;
  current = Listener{&stop_, finished_};
  listener.store(&current, std::memory_order_release);
  if (!SetConsoleCtrlHandler(on_console_event, TRUE)) {
    const DWORD error = GetLastError();
    listener.store(nullptr, std::memory_order_release);
    CloseHandle(finished_);
    throw std::system_error(static_cast<int>(error), std::system_category(), "cannot listen for the stops");
  }
}

StopSignals::~StopSignals() {
  listener.store(nullptr, std::memory_order_release);
  SetEvent(finished_);  // a handler waiting for the run's end returns now
  while (handlers_inside.load(std::memory_order_acquire) != 0) Sleep(1);
  SetConsoleCtrlHandler(on_console_event, FALSE);
  CloseHandle(finished_);
}

}  // namespace brixtel::cli
