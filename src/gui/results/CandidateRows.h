// What the results view shows of a candidates run: the columns of the
// engine's candidates table, read once into memory.
#pragma once

#include <vector>

#include "candidates/Candidates.h"
#include "gui/results/FigureTableModel.h"
#include "gui/results/TableColumns.h"

namespace brixtel {

std::vector<FigureTableModel::Column> candidate_columns();

// The rows of figures, in its ranked order.
TableColumns read_candidates(const CandidateFigures& figures);

}  // namespace brixtel
