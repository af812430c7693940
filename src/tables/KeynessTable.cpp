/*
 * Builds the keyness table as a header and a row writer that works out its cells only when a row
 * is asked for. Counts and the log likelihood come straight from the row; the rates, log ratio,
 * percent difference and significance marks are derived from them and, but for the marks, the two
 * corpus sizes.
 */
#include "tables/KeynessTable.h"

#include "figures/Association.h"
#include "figures/Measures.h"

namespace brixtel {

namespace {

constexpr int kPerMillionPlaces = 2;
constexpr int kMeasurePlaces = 4;

}  // namespace

Table keyness_table(const std::vector<KeynessRow>& rows, int64_t words, int64_t reference_words) {
  Table table;
  table.name = kKeynessTableName;
  table.header = {"list",           "head",      "item",     "role",         "frequency",
                  "per_million",    "reference_frequency",   "reference_per_million",
                  "log_likelihood", "log_ratio", "pct_diff", "significance"};
  table.rows = rows.size();
  table.write_row = [&rows, words, reference_words](size_t i, RowSink& sink) {
    const KeynessRow& row = rows[i];
    const KeyCounts counts{row.frequency, words, row.reference_frequency, reference_words};
    // Cells are matched to columns by position alone, so these calls must keep the header's order,
    // one call to a column.
    sink.whole(row.list);
    sink.text(row.head);
    sink.text(row.item);
    sink.text(row.role);
    sink.whole(row.frequency);
    sink.decimal(per_million(row.frequency, words), kPerMillionPlaces);
    sink.whole(row.reference_frequency);
    sink.decimal(per_million(row.reference_frequency, reference_words), kPerMillionPlaces);
    sink.decimal(row.log_likelihood, kMeasurePlaces);
    sink.decimal(log_ratio(counts), kMeasurePlaces);
    sink.decimal(percent_difference(counts), kMeasurePlaces);
    sink.text(significance(row.log_likelihood));
    sink.end_row();
  };
  return table;
}

}  // namespace brixtel
