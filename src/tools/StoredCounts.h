// Whether the base lists hold counts at all: the move/copy filter compares the
// counts stored in the lists, which only an update writes, so on lists that
// were never updated every collocation counts 0. The window asks before such
// a filter.
#pragma once

#include "run/RunContext.h"

namespace brixtel {

// True when a line of lists 1 to ctx.G_BASEWRDMAX that exist holds a count or
// a family total other than 0. Reads the lists with ctx's letter classes and
// text reading. Throws IoError.
bool lists_hold_counts(const RunContext& ctx);

}  // namespace brixtel
