// The type and family tables of the result file, one list at a time, written
// straight into the result file: alphabetically by walking the per-letter
// trees, or in node-number order (frequency or range order after a sort).
// Called by WRITE_REPORT, which writes the titles, and before them the tables
// of ranges, tallied by TALLY_RANGES.
#pragma once

#include <cstdint>
#include <functional>

#include "run/RunContext.h"

namespace brixtel {

// Tallies how many shown items of the tabled lists occur in exactly N input
// files, types and families apart: the items the tables will show, in one
// pass over the store that counts no access. tabled(WHICH_BASE) says whether
// the table of list (or family list) WHICH_BASE is written.
void TALLY_RANGES(RunContext& ctx, const std::function<bool(int32_t WHICH_BASE)>& tabled);

// The type table of list WHICH_BASE: an empty line, the header, the items,
// an empty line. REQUIRES: ctx.OUTFILE open.
void WRITE_LIST_TYPES(RunContext& ctx, int32_t WHICH_BASE);

// The family table of family list WHICH_BASE (list number x OFFSET): the
// header continues the title line, then the items and an empty line.
void WRITE_LIST_FAMILIES(RunContext& ctx, int32_t WHICH_BASE);

// The shown items of the tree at WRD_LIST_PTR (-1: empty) in text order.
void WRITE_OUT_TYPE_LIST(RunContext& ctx, int32_t WRD_LIST_PTR, int32_t WHICH_BASE);
void WRITE_OUT_FAM_LIST(RunContext& ctx, int32_t WRD_LIST_PTR, int32_t WHICH_BASE);

// The shown items of list BASE in node-number order; BASE below OFFSET
// selects types, OFFSET and above families.
void DUMP_SORT_TREE(RunContext& ctx, int32_t BASE);

}  // namespace brixtel
