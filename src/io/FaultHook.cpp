/*
 * Keeps one process-wide hook that set_fault_hook replaces and fault_injected consults, with no
 * locking between the two.
 */
#include "io/FaultHook.h"

#include <cerrno>
#include <utility>

namespace brixtel {

namespace {

FaultHook& installed_hook() {
  static FaultHook hook;
  return hook;
}

}  // namespace

void set_fault_hook(FaultHook hook) { installed_hook() = std::move(hook); }

bool fault_injected(FileStep step, const std::string& path) {
  const FaultHook& hook = installed_hook();
  if (!hook) return false;
  const int error = hook(step, path);
  if (error == 0) return false;
  // Callers build their error from errno, as after a failed system call.
  errno = error;
  return true;
}

}  // namespace brixtel
