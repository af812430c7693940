#include "io/Processes.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>

namespace brixtel {

int current_process_id() { return static_cast<int>(::getpid()); }

bool process_running(int pid) {
  if (pid <= 0) return false;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace brixtel
