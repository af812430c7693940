// The analysis tables of a run, built from its figures and list counters:
// summary, types, families, not_found and files, in that order.
// REQUIRES: the report has loaded the lists (WRITE_REPORT has run).
#pragma once

#include <vector>

#include "run/RunContext.h"
#include "tables/ListCoverage.h"
#include "tables/Table.h"

namespace brixtel {

std::vector<Table> analysis_tables(const RunContext& ctx, const std::vector<ListCoverage>& coverage);

}  // namespace brixtel
