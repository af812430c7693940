/*
 * Fetches the analysis tables of a run and copies the columns the view shows into compact storage,
 * with the list numbers taken from the same coverage data.
 */
#include "gui/results/RunTables.h"

#include <QObject>

#include "tables/AnalysisTables.h"
#include "tables/ListCoverage.h"

namespace brixtel {

namespace {

// Positions in the vector that analysis_tables returns; they have to follow its order.
enum TableIndex { kSummary, kTypes, kFamilies };

}  // namespace

// The first string of each pair is looked up in the table's header, the second is the title shown;
// the order here is the order of the columns.
std::vector<FigureTableModel::Column> type_columns() {
  return {{"list", QObject::tr("List")},          {"head", QObject::tr("Head")},
          {"type", QObject::tr("Type")},          {"frequency", QObject::tr("Frequency")},
          {"range", QObject::tr("Range")},        {"per_million", QObject::tr("Per million")},
          {"dp", QObject::tr("DP")}};
}

std::vector<FigureTableModel::Column> family_columns() {
  return {{"list", QObject::tr("List")},
          {"head", QObject::tr("Head")},
          {"members", QObject::tr("Members found")},
          {"family_frequency", QObject::tr("Frequency")},
          {"range", QObject::tr("Range")},
          {"per_million", QObject::tr("Per million")},
          {"dp", QObject::tr("DP")}};
}

RunTables read_run_tables(const RunContext& ctx) {
  const std::vector<ListCoverage> coverage = list_coverage(ctx);
  // The coverage is worked out once and serves both the tables and the list numbers below.
  std::vector<Table> tables = analysis_tables(ctx, coverage);
  RunTables run{std::move(tables[kSummary]), TableColumns(tables[kTypes], FigureTableModel::fields(type_columns())),
                TableColumns(tables[kFamilies], FigureTableModel::fields(family_columns())), {}};
  for (const ListCoverage& list : coverage) run.lists.push_back(list.list);
  return run;
}

}  // namespace brixtel
