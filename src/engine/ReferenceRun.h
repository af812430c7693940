// The reference corpus of a run: profiled first, with the run's lists and
// settings, by an engine of its own in a scratch folder of its own, so that
// its figures can be set beside the run's (keyness). Its scratch files and
// result go with the folder.
#pragma once

#include "figures/Keyness.h"
#include "run/RunContext.h"

namespace brixtel {

// Profiles ctx.settings.reference_files (a folder standing for its .txt
// files) and logs one line of what it read. Throws IoError when a reference
// file cannot be read or the profile fails, StopReached when a stop is asked
// for meanwhile.
ReferenceFigures profile_reference(RunContext& ctx);

}  // namespace brixtel
