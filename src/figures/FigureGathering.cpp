/*
 * Turns the list loader's records into rows of the run's figures, copying their texts and per-file
 * counts into the figures' pools. Types are claimed first, then family_done closes their family as
 * a range of indices into figures.types. The types of two families must therefore not be
 * interleaved, and family_done must follow the last claim of its family, filed or not.
 */
#include "figures/FigureGathering.h"

namespace brixtel {

FigureGathering::FigureGathering(RunFigures& figures, const ItemFileCounts& counts, size_t items)
    : figures_(figures),
      counts_(counts),
      columns_(static_cast<int32_t>(figures.files.size())),
      family_start_(figures.types.size()) {
  // Room that is never used costs no memory until written to; growing by
  // doubling would copy every row a few times.
  figures.types.reserve(figures.types.size() + items);
  figures.families.reserve(figures.families.size() + items);
  figures.not_found.reserve(figures.not_found.size() + items);
}

// Keeps only files 1 to columns_ with a count, as FileCounts requires. The break relies on counts
// being in file order. found_ is refilled at each call, so the result must view the pool's copy
// and not found_.
FileCounts FigureGathering::counts_of(const SparseCounts& counts) {
  found_.clear();
  for (const FileCount& pair : counts) {
    if (pair.file > columns_) break;
    if (pair.count != 0) found_.push_back(pair);
  }
  return figures_.keep_counts(columns_, found_);
}

std::string_view FigureGathering::kept_head(std::string_view head) {
  if (head_.data() == nullptr || head_ != head) head_ = figures_.keep_text(head);
  return head_;
}

void FigureGathering::claimed(int32_t list, std::string_view head, const ItemRecord& type, int32_t node,
                              bool is_head, std::string_view form_of) {
  const std::string_view kept = kept_head(head);
  const std::string_view text = type.WRD() == kept ? kept : figures_.keep_text(type.WRD());
  // A form's entry is most often the head, kept already.
  std::string_view entry;
  if (!form_of.empty()) entry = form_of == kept ? kept : figures_.keep_text(form_of);
  figures_.types.push_back(
      TypeFigures{list, kept, text, is_head, type.FREQ, node, counts_of(counts_.of(type.COUNTS_KEY)), entry});
}

void FigureGathering::not_found(int32_t list, std::string_view head, std::string_view text, bool is_head) {
  const std::string_view kept = kept_head(head);
  figures_.not_found.push_back(ListedItem{list, kept, text == kept ? kept : figures_.keep_text(text), is_head});
}

// family_start_ moves on even when the family is not filed, or its types would fall into the next
// one. With a start of 10 and three types claimed, the row gets first_type 10 and type_count 3,
// and the next family starts at 13. head_frequency stays 0 when the head did not occur.
void FigureGathering::family_done(int32_t list, std::string_view head, int32_t FAM_COUNT,
                                  const SparseCounts& family_counts, bool filed) {
  const size_t start = family_start_;
  family_start_ = figures_.types.size();
  if (!filed) return;
  FamilyFigures row{list, kept_head(head), FAM_COUNT, 0, start, figures_.types.size() - start,
                    counts_of(family_counts)};
  for (const TypeFigures& type : figures_.types_of(row))
    if (type.is_head) row.head_frequency = type.frequency;
  figures_.families.push_back(row);
}

}  // namespace brixtel
