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
#include "store/ItemRecord.h"

namespace brixtel {

class FigureGathering {
 public:
  // figures: the run's figures, whose files are all the input files counted
  // so far (their number gives the per-file columns); counts: the store's
  // per-file counts; items: the number of items the list may hold at most
  // (its lines), for which room is made at once.
  FigureGathering(RunFigures& figures, const ItemFileCounts& counts, size_t items);

  // A type claimed by the list: its record, at node number `node`.
  // form_of: the type is a sequence of inflected forms of this entry of the family.
  void claimed(int32_t list, std::string_view head, const ItemRecord& type, int32_t node, bool is_head,
               std::string_view form_of = {});
  void not_found(int32_t list, std::string_view head, std::string_view text, bool is_head);
  // Ends the family of `head`: files it when `filed`, taking its members from
  // the types claimed since its head.
  void family_done(int32_t list, std::string_view head, int32_t FAM_COUNT, const SparseCounts& family_counts,
                   bool filed);

 private:
  FileCounts counts_of(const SparseCounts& counts);
  // head in the figures' pool: kept once for all the rows of its family.
  std::string_view kept_head(std::string_view head);

  RunFigures& figures_;
  const ItemFileCounts& counts_;
  int32_t columns_;
  size_t family_start_ = 0;  // the first type of the current family
  std::string_view head_;    // the current family's head, in the pool
  std::vector<FileCount> found_;  // counts_of's files, reused
};

}  // namespace brixtel
