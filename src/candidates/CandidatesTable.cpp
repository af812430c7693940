/*
 * Lays the ranked candidates out as a table: name, header and row count are set at once, the cells
 * only when write_row is called.
 */
#include "candidates/CandidatesTable.h"

namespace brixtel {

namespace {

constexpr int kPerMillionPlaces = 2;
constexpr int kMeasurePlaces = 4;
constexpr int kLogLikelihoodPlaces = 2;

}  // namespace

Table candidates_table(const CandidateFigures& figures) {
  Table table;
  table.name = kCandidatesTableName;
  table.header = {"candidate", "n",      "frequency", "range",    "per_million",    "dp",
                  "mi",        "t_score", "log_dice", "log_likelihood", "in_list"};
  table.rows = figures.rows.size();
  // Holds the figures by reference, so they must outlive the table and keep at least table.rows
  // rows: the index is not checked.
  table.write_row = [&figures](size_t row, RowSink& sink) {
    const Candidate& c = figures.rows[row];
    // Cells follow the header's order; a column added or moved there must change here too.
    sink.text(c.text);
    sink.whole(c.n);
    sink.whole(c.frequency);
    sink.whole(c.range);
    sink.decimal(c.per_million, kPerMillionPlaces);
    sink.decimal(c.dp, kMeasurePlaces);
    sink.decimal(c.mi, kMeasurePlaces);
    sink.decimal(c.t_score, kMeasurePlaces);
    sink.decimal(c.log_dice, kMeasurePlaces);
    // Measured for two-word sequences only: longer ones leave the cell empty.
    if (c.n == 2)
      sink.decimal(c.log_likelihood, kLogLikelihoodPlaces);
    else
      sink.text("");
    sink.text(c.in_list);
    sink.end_row();
  };
  return table;
}

}  // namespace brixtel
