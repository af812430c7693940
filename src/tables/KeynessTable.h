// The keyness table: every listed type and family found in the run or in the
// reference corpus, with its frequency and per million in both, G2, the log
// ratio, %DIFF and the significance marks. Written with the analysis tables
// when the run has a reference corpus.
#pragma once

#include <vector>

#include "figures/Keyness.h"
#include "tables/Table.h"

namespace brixtel {

inline constexpr const char* kKeynessTableName = "keyness";

// REQUIRES: rows outlive the table.
Table keyness_table(const std::vector<KeynessRow>& rows, int64_t words, int64_t reference_words);

}  // namespace brixtel
