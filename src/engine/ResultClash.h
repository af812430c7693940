// The guard on a result file's name: it may not be an input of the run, one
// of its base lists or the letter settings file, however it is named. Both
// front ends check it before a run; the run driver checks it again before it
// opens a result file for writing.
#pragma once

#include <string>
#include <vector>

#include "run/RunContext.h"

namespace brixtel {

// The refusal's text when result is the same file (device and inode, links
// followed) as one of inputs, a base list 1 to G_BASEWRDMAX of ctx.G_ROOT or
// its letter settings file; "" when it is none of them or does not exist yet.
std::string result_clash(const RunContext& ctx, const std::string& result, const std::vector<std::string>& inputs);

}  // namespace brixtel
