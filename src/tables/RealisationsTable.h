// The realisations table: for each pattern entry of the lists, the words
// that filled it in the run's text, with their frequency and range. Written
// with the analysis tables when the lists hold pattern entries.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "figures/Realisations.h"
#include "figures/RunFigures.h"
#include "tables/Table.h"

namespace brixtel {

inline constexpr const char* kRealisationsTableName = "realisations";

// The rows of the table: each realisation with the list that claimed its
// entry, by list and then as Realisations::sorted orders them.
struct RealisationRow {
  int32_t list = 0;
  const Realisation* realisation = nullptr;
};
std::vector<RealisationRow> realisation_rows(const Realisations& realisations, const RunFigures& figures);

// REQUIRES: rows outlive the table.
Table realisations_table(const std::vector<RealisationRow>& rows);

}  // namespace brixtel
