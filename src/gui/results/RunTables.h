// What the results view shows of a run, read from the engine's analysis
// tables in one go: the summary table, the shown columns of the types and
// families tables (and of the keyness table, with a reference corpus), and
// the active lists. Reading touches no widget, so it
// may run off the UI thread: the window reads a run's tables while the
// report writes the rest of the result file.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "gui/results/FigureTableModel.h"
#include "gui/results/TableColumns.h"
#include "run/RunContext.h"
#include "tables/Table.h"

namespace brixtel {

struct RunTables {
  Table summary;
  TableColumns types;
  TableColumns families;
  std::vector<int32_t> lists;  // the active lists, in order
  std::optional<TableColumns> keyness;  // a run with a reference corpus only
  std::optional<TableColumns> realisations;  // a run whose lists hold pattern entries only
};

// The columns of the types and of the families table the view shows.
std::vector<FigureTableModel::Column> type_columns();
std::vector<FigureTableModel::Column> family_columns();
std::vector<FigureTableModel::Column> keyness_columns();
std::vector<FigureTableModel::Column> realisation_columns();

// REQUIRES: the run's report has loaded its lists, and nothing changes the
// figures or the counters while this reads them.
RunTables read_run_tables(const RunContext& ctx);

}  // namespace brixtel
