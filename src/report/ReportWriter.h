// WRITE_REPORT completes the result file at the end of a run (or of each file
// in batch mode): run totals, list loading and update, sort, coverage table,
// list sizes, tables of ranges, type and family lists, time and statistics.
#pragma once

#include "run/RunContext.h"

namespace brixtel {

// REQUIRES: the result file and the scratch file are open. Closes the result
// file and releases the node cache. Throws StopReached between phases once a
// stop has been asked for, up to the rewriting of the lists.
void WRITE_REPORT(RunContext& ctx);

}  // namespace brixtel
