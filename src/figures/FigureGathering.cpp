#include "figures/FigureGathering.h"

#include <algorithm>

#include "core/Constants.h"

namespace brixtel {

FigureGathering::FigureGathering(RunFigures& figures, const LaterFileCounts& later)
    : figures_(figures),
      later_(later),
      columns_(static_cast<int32_t>(figures.files.size())),
      family_start_(figures.types.size()) {}

FileCounts FigureGathering::counts_of(const NODE_TYPE& record, const SparseCounts& later) const {
  FileCounts counts(columns_);
  const int32_t slots = std::min(columns_, MAX_FILES_NUM);
  for (int32_t file = 1; file <= slots; ++file)
    if (record.COUNTS[file] != 0) counts.add(file - 1, record.COUNTS[file]);
  // The later files' pairs come in file order, after the record's slots.
  for (const FileCount& pair : later)
    if (pair.file <= columns_ && pair.count != 0) counts.add(pair.file - 1, pair.count);
  return counts;
}

void FigureGathering::claimed(int32_t list, std::string_view head, const NODE_TYPE& type, bool is_head) {
  figures_.types.push_back(
      TypeFigures{list, std::string(head), std::string(type.WRD.view()), is_head, type.FREQ,
                  counts_of(type, later_.of(type.LATER_KEY))});
}

void FigureGathering::not_found(int32_t list, std::string_view head, std::string_view text, bool is_head) {
  figures_.not_found.push_back(ListedItem{list, std::string(head), std::string(text), is_head});
}

void FigureGathering::family_done(int32_t list, std::string_view head, const NODE_TYPE& family,
                                  const SparseCounts& family_later, bool filed) {
  const size_t start = family_start_;
  family_start_ = figures_.types.size();
  if (!filed) return;
  FamilyFigures row{list, std::string(head), family.FAM_COUNT, 0, {}, counts_of(family, family_later)};
  for (size_t i = start; i < figures_.types.size(); ++i) {
    const TypeFigures& type = figures_.types[i];
    if (type.is_head)
      row.head_frequency = type.frequency;
    else
      row.members.push_back(type.text);
  }
  figures_.families.push_back(std::move(row));
}

}  // namespace brixtel
