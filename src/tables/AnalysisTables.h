// The analysis tables of a run, read from its figures and list counters:
// summary, types, families, not_found and files, in that order.
// REQUIRES: the report has loaded the lists (WRITE_REPORT has run).
#pragma once

#include <array>
#include <vector>

#include "run/RunContext.h"
#include "tables/ListCoverage.h"
#include "tables/Table.h"

namespace brixtel {

// The tables' names, which name their files too, in the order
// analysis_tables returns the tables.
inline constexpr std::array<const char*, 5> kTableNames = {"summary", "types", "families", "not_found", "files"};

// The tables read ctx's figures and `coverage` as their rows are written.
// REQUIRES: both outlive the tables and do not change meanwhile.
std::vector<Table> analysis_tables(const RunContext& ctx, const std::vector<ListCoverage>& coverage);

}  // namespace brixtel
