// The candidates as an analysis table, in the tables' style: one row per
// candidate, in their ranked order.
#pragma once

#include "candidates/Candidates.h"
#include "tables/Table.h"

namespace brixtel {

inline constexpr const char* kCandidatesTableName = "candidates";

// The table reads figures as its rows are written. REQUIRES: figures
// outlives the table and does not change meanwhile.
Table candidates_table(const CandidateFigures& figures);

}  // namespace brixtel
