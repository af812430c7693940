// Loading the base lists against the items a run found: every found type is
// tied to the first active list that claims it, one family record is filed
// per family that occurred, and the per-list counters are filled. Called by
// WRITE_REPORT when at least one of lists 1 to 3 is switched on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "run/RunContext.h"

namespace brixtel {

// Loads every active list in list order, each through INSERT_BASE_WRDS.
// Clears ABORT. Throws IoError when a list cannot be read.
void READBASELISTS(RunContext& ctx);

// Loads list WHICH_FILE from its lines as read_list_lines gives them, and
// their numbers in the file when given, for the log.
void INSERT_BASE_WRDS(RunContext& ctx, std::vector<std::string> BASELINES, int32_t WHICH_FILE,
                      const std::vector<int32_t>* numbers = nullptr);

}  // namespace brixtel
