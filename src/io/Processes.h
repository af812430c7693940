// The few questions about processes that the file layer asks: who this
// process is, and whether the process that made a temporary file still runs.
#pragma once

namespace brixtel {

int current_process_id();

// Whether a process of that id runs (or cannot be told apart from one that
// does: a process of another user counts as running).
bool process_running(int pid);

}  // namespace brixtel
