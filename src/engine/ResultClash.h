// The guard on a result file's name: neither it nor its tables files (where
// tables are asked for) nor the concordance file may be an input of the run, one of its base lists or
// the letter settings file, however they are named. Both front ends check it
// before a run; the run driver checks it again before it opens a result file
// for writing.
#pragma once

#include <string>
#include <vector>

#include "run/RunContext.h"

namespace brixtel {

// The refusal's text when result, or one of its tables files when
// ctx.settings.save_tables, or the concordance file (which may not be the
// result file either) is the same file (device and inode, links followed) as
// one of inputs, a base list 1 to G_BASEWRDMAX of ctx.G_ROOT or
// its letter settings file; "" when none is (or none exists yet).
std::string result_clash(const RunContext& ctx, const std::string& result, const std::vector<std::string>& inputs);

}  // namespace brixtel
