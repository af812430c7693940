/*
 * Passes both questions on to the system's shared Env object.
 */
#include "io/Processes.h"

#include "io/Env.h"

namespace brixtel {

int current_process_id() { return Env::system().process_id(); }

bool process_running(int pid) { return Env::system().process_running(pid); }

}  // namespace brixtel
