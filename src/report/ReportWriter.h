// WRITE_REPORT completes the result file at the end of a run (or of each file
// in batch mode): run totals, list loading and update, sort, coverage table,
// list sizes, tables of ranges, type and family lists, time and statistics.
#pragma once

#include <functional>

#include "run/RunContext.h"

namespace brixtel {

// REQUIRES: the result file is open. Closes the result
// file and releases the node cache. Throws StopReached between phases and
// inside the long ones once a stop has been asked for. `lists_loaded`, when
// given, is called once the lists are loaded: the run's figures are whole
// from then on, and the report changes them no more. `before_close`, when
// given, is called once the result file is complete, before it takes its
// name: the run's other outputs are written meanwhile, so that a stop while
// they are leaves the result as it was.
void WRITE_REPORT(RunContext& ctx, const std::function<void()>& lists_loaded = {},
                  const std::function<void()>& before_close = {});

}  // namespace brixtel
