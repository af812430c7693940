// Adds what the list loader meets to the run's figures: each claimed type,
// each listed type that never occurred and each filed family, from the
// records the loader has read anyway. Used by INSERT_BASE_WRDS when
// RunFigures::gathering is set.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "figures/RunFigures.h"
#include "store/FileCounts.h"

namespace brixtel {

class FigureGathering {
 public:
  // figures: the run's figures, whose files are all the input files counted
  // so far (their number gives the per-file columns); later: the store's
  // counts of files past MAX_FILES_NUM; items: the number of items the list
  // may hold at most (its lines), for which room is made at once.
  FigureGathering(RunFigures& figures, const LaterFileCounts& later, size_t items);

  void claimed(int32_t list, std::string_view head, const NODE_TYPE& type, bool is_head);
  void not_found(int32_t list, std::string_view head, std::string_view text, bool is_head);
  // Ends the family of `head`: files it when `filed`, taking its members from
  // the types claimed since its head. family_later: the family's counts of
  // files past MAX_FILES_NUM.
  void family_done(int32_t list, std::string_view head, const NODE_TYPE& family, const SparseCounts& family_later,
                   bool filed);

 private:
  FileCounts counts_of(const NODE_TYPE& record, const SparseCounts& later);
  // head in the figures' pool: kept once for all the rows of its family.
  std::string_view kept_head(std::string_view head);

  RunFigures& figures_;
  const LaterFileCounts& later_;
  int32_t columns_;
  size_t family_start_ = 0;  // the first type of the current family
  std::string_view head_;    // the current family's head, in the pool
  std::vector<FileCount> found_;  // counts_of's files, reused
};

}  // namespace brixtel
