#include "figures/FigureGathering.h"

#include <algorithm>

#include "core/Constants.h"

namespace brixtel {

FigureGathering::FigureGathering(RunFigures& figures, const LaterFileCounts& later, size_t items)
    : figures_(figures),
      later_(later),
      columns_(static_cast<int32_t>(figures.files.size())),
      family_start_(figures.types.size()) {
  // Room that is never used costs no memory until written to; growing by
  // doubling would copy every row a few times.
  figures.types.reserve(figures.types.size() + items);
  figures.families.reserve(figures.families.size() + items);
  figures.not_found.reserve(figures.not_found.size() + items);
}

FileCounts FigureGathering::counts_of(const NODE_TYPE& record, const SparseCounts& later) {
  found_.clear();
  const int32_t slots = std::min(columns_, MAX_FILES_NUM);
  const int32_t* counts = record.COUNTS.values.data();  // file f at f - 1
  // Most items occur in few files: runs of 8 files without one are passed over at once.
  constexpr int32_t kRun = 8;
  for (int32_t first = 0; first < slots; first += kRun) {
    const int32_t end = std::min(first + kRun, slots);
    int32_t any = 0;
    for (int32_t i = first; i < end; ++i) any |= counts[i];
    if (any == 0) continue;
    for (int32_t i = first; i < end; ++i)
      if (counts[i] != 0) found_.push_back(FileCount{i + 1, counts[i]});
  }
  // The later files' pairs come in file order, after the record's slots.
  for (const FileCount& pair : later)
    if (pair.file <= columns_ && pair.count != 0) found_.push_back(pair);
  return figures_.keep_counts(columns_, found_);
}

std::string_view FigureGathering::kept_head(std::string_view head) {
  if (head_.data() == nullptr || head_ != head) head_ = figures_.keep_text(head);
  return head_;
}

void FigureGathering::claimed(int32_t list, std::string_view head, const NODE_TYPE& type, bool is_head) {
  const std::string_view kept = kept_head(head);
  const std::string_view text = type.WRD.view() == kept ? kept : figures_.keep_text(type.WRD.view());
  figures_.types.push_back(
      TypeFigures{list, kept, text, is_head, type.FREQ, type.INDEX, counts_of(type, later_.of(type.LATER_KEY))});
}

void FigureGathering::not_found(int32_t list, std::string_view head, std::string_view text, bool is_head) {
  const std::string_view kept = kept_head(head);
  figures_.not_found.push_back(ListedItem{list, kept, text == kept ? kept : figures_.keep_text(text), is_head});
}

void FigureGathering::family_done(int32_t list, std::string_view head, const NODE_TYPE& family,
                                  const SparseCounts& family_later, bool filed) {
  const size_t start = family_start_;
  family_start_ = figures_.types.size();
  if (!filed) return;
  FamilyFigures row{list, kept_head(head), family.FAM_COUNT, 0, start, figures_.types.size() - start,
                    counts_of(family, family_later)};
  for (const TypeFigures& type : figures_.types_of(row))
    if (type.is_head) row.head_frequency = type.frequency;
  figures_.families.push_back(row);
}

}  // namespace brixtel
