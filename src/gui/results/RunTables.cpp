#include "gui/results/RunTables.h"

#include <QObject>

#include "tables/AnalysisTables.h"
#include "tables/ListCoverage.h"

namespace brixtel {

namespace {

enum TableIndex { kSummary, kTypes, kFamilies };

// The figures' columns have short titles, so that every column shows at the
// window's smallest size; their tooltips say them in full.
std::vector<FigureTableModel::Column> figure_columns(const char* frequency) {
  return {{frequency, QObject::tr("Freq."), QObject::tr("Frequency: occurrences in all files")},
          {"range", QObject::tr("Range"), QObject::tr("Range: the number of files it occurs in")},
          {"per_million", QObject::tr("Per M"), QObject::tr("Occurrences per million running words")},
          {"dp", QObject::tr("DP"), QObject::tr("Deviation of proportions: 0 spread evenly over the files, "
                                                "near 1 in one file only")},
          {"juilland_d", QObject::tr("D"), QObject::tr("Juilland's D: 1 spread evenly over the files, 0 in one "
                                                       "file only")}};
}

}  // namespace

std::vector<FigureTableModel::Column> type_columns() {
  std::vector<FigureTableModel::Column> columns = {
      {"list", QObject::tr("List")}, {"head", QObject::tr("Head")}, {"type", QObject::tr("Type")}};
  for (FigureTableModel::Column& column : figure_columns("frequency")) columns.push_back(std::move(column));
  return columns;
}

std::vector<FigureTableModel::Column> family_columns() {
  std::vector<FigureTableModel::Column> columns = {
      {"list", QObject::tr("List")}, {"head", QObject::tr("Head")}, {"members", QObject::tr("Members found")}};
  for (FigureTableModel::Column& column : figure_columns("family_frequency")) columns.push_back(std::move(column));
  return columns;
}

RunTables read_run_tables(const RunContext& ctx) {
  const std::vector<ListCoverage> coverage = list_coverage(ctx);
  std::vector<Table> tables = analysis_tables(ctx, coverage);
  RunTables run{std::move(tables[kSummary]), TableColumns(tables[kTypes], FigureTableModel::fields(type_columns())),
                TableColumns(tables[kFamilies], FigureTableModel::fields(family_columns())), {}};
  for (const ListCoverage& list : coverage) run.lists.push_back(list.list);
  return run;
}

}  // namespace brixtel
