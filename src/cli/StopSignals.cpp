/*
 * Two routes lead to the one StopRequest: a listener thread polls a signalfd for the blocked
 * signals, and a handler passes SIGPIPE on through an atomic pointer. The constructor blocks the
 * signals, opens the descriptors, starts the thread and then installs the handler. The destructor
 * wakes the thread through an eventfd and waits for it before undoing the rest.
 */
#include "cli/StopSignals.h"

#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <system_error>

namespace brixtel::cli {

namespace {

sigset_t stop_signals() {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  sigaddset(&set, SIGHUP);
  return set;
}

// The request SIGPIPE goes to: a signal handler has no other way to reach
// it. Set while a StopSignals lives.
std::atomic<StopRequest*> pipe_stop{nullptr};

void on_broken_pipe(int) {
  StopRequest* const stop = pipe_stop.load(std::memory_order_acquire);
  if (stop != nullptr && !stop->requested()) stop->request(SIGPIPE);
}

}  // namespace

StopSignals::StopSignals(StopRequest& stop) : stop_(stop) {
  const sigset_t set = stop_signals();
  // Comes before the thread is started, so that the listener inherits the mask; a signal left
  // unblocked would take its usual action instead of waiting for the signalfd.
  if (const int error = ::pthread_sigmask(SIG_BLOCK, &set, &previous_mask_); error != 0)
    throw std::system_error(error, std::generic_category(), "cannot block the stop signals");
  signal_fd_ = ::signalfd(-1, &set, SFD_CLOEXEC);
  wake_fd_ = ::eventfd(0, EFD_CLOEXEC);
  if (signal_fd_ < 0 || wake_fd_ < 0) {
    // Saved at once, since the clean-up calls below may overwrite errno.
    const int error = errno;
    if (signal_fd_ >= 0) ::close(signal_fd_);
    if (wake_fd_ >= 0) ::close(wake_fd_);
    ::pthread_sigmask(SIG_SETMASK, &previous_mask_, nullptr);
    throw std::system_error(error, std::generic_category(), "cannot listen for the stop signals");
  }
  listener_ = std::thread([this] { listen(); });
  // Published before the handler is installed; a SIGPIPE handled while the pointer is null would
  // be dropped.
  pipe_stop.store(&stop_, std::memory_order_release);
  struct sigaction pipe_action {};
  pipe_action.sa_handler = on_broken_pipe;
  sigemptyset(&pipe_action.sa_mask);
  pipe_action.sa_flags = SA_RESTART;
  ::sigaction(SIGPIPE, &pipe_action, &previous_pipe_action_);
}

StopSignals::~StopSignals() {
  const uint64_t one = 1;
  while (::write(wake_fd_, &one, sizeof one) < 0 && errno == EINTR) {
  }
  // listen() polls both descriptors, so they may be closed only after the thread has ended.
  listener_.join();
  ::close(signal_fd_);
  ::close(wake_fd_);
  ::pthread_sigmask(SIG_SETMASK, &previous_mask_, nullptr);
  ::sigaction(SIGPIPE, &previous_pipe_action_, nullptr);
  pipe_stop.store(nullptr, std::memory_order_release);
}

void StopSignals::listen() {
  pollfd fds[2] = {{signal_fd_, POLLIN, 0}, {wake_fd_, POLLIN, 0}};
  for (;;) {
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    // The wake-up is looked at first, so a signal that arrives together with it is left unread.
    if (fds[1].revents != 0) return;
    signalfd_siginfo info{};
    if (::read(signal_fd_, &info, sizeof info) != sizeof info) continue;
    // The first signal decides the status; later ones find the run stopping.
    if (!stop_.requested()) stop_.request(static_cast<int>(info.ssi_signo));
  }
}

}  // namespace brixtel::cli
