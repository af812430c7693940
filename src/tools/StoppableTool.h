// How a list tool (dedupe, move, head list) answers a stop request
// (core/StopRequest.h): it looks between lines and once more before it
// replaces any file, and replaces its files only after that last look, so a
// stop never catches it half-way through them.
#pragma once

#include <functional>

#include "run/RunContext.h"

namespace brixtel {

// Tidies the lists' folder (run/FolderTidy.h), then runs work. A stop found at one of its looks (StopReached) ends it: what it
// had written is dropped with the temporary files, every file stays as it
// was, the log ends with " Stopped." and ABORT is set.
void run_stoppable(RunContext& ctx, const std::function<void()>& work);

}  // namespace brixtel
