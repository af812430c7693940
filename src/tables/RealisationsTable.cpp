/*
 * Joins each realisation to the list of the type whose text equals its entry, then lays the joined
 * rows out as a table. The rows hold pointers into the realisations, which therefore have to stay
 * in place until the table has been written.
 */
#include "tables/RealisationsTable.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace brixtel {

std::vector<RealisationRow> realisation_rows(const Realisations& realisations, const RunFigures& figures) {
  const std::vector<const Realisation*> sorted = realisations.sorted();
  // The list that claimed each type; a pattern's type is its entry.
  std::unordered_map<std::string_view, int32_t> list_of;
  // The keys are views of the figures' own texts; emplace keeps the first list should a text occur
  // twice.
  for (const TypeFigures& type : figures.types) list_of.emplace(type.text, type.list);
  std::vector<RealisationRow> rows;
  rows.reserve(sorted.size());
  for (const Realisation* realisation : sorted) {
    const auto list = list_of.find(realisation->entry);
    // An entry without a type in the figures gets no row.
    if (list != list_of.end()) rows.push_back(RealisationRow{list->second, realisation});
  }
  // Stable, so that within a list the order from sorted() is kept.
  std::stable_sort(rows.begin(), rows.end(),
                   [](const RealisationRow& a, const RealisationRow& b) { return a.list < b.list; });
  return rows;
}

Table realisations_table(const std::vector<RealisationRow>& rows) {
  Table table;
  table.name = kRealisationsTableName;
  table.header = {"list", "entry", "words_found", "frequency", "range"};
  table.rows = rows.size();
  table.write_row = [&rows](size_t i, RowSink& sink) {
    const RealisationRow& row = rows[i];
    sink.whole(row.list);
    sink.text(row.realisation->entry);
    sink.text(row.realisation->words);
    sink.whole(row.realisation->frequency);
    sink.whole(row.realisation->range);
    sink.end_row();
  };
  return table;
}

}  // namespace brixtel
