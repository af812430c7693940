#include "figures/FigureGathering.h"

#include <algorithm>

#include "core/Constants.h"

namespace brixtel {

FigureGathering::FigureGathering(RunFigures& figures)
    : figures_(figures),
      columns_(static_cast<int32_t>(std::min<size_t>(figures.files.size(), MAX_FILES_NUM))),
      family_start_(figures.types.size()) {}

FileCounts FigureGathering::counts_of(const NODE_TYPE& record) const {
  FileCounts counts(columns_);
  for (int32_t file = 1; file <= columns_; ++file)
    if (record.COUNTS[file] != 0) counts.add(file - 1, record.COUNTS[file]);
  return counts;
}

void FigureGathering::claimed(int32_t list, std::string_view head, const NODE_TYPE& type, bool is_head) {
  figures_.types.push_back(
      TypeFigures{list, std::string(head), std::string(type.WRD.view()), is_head, type.FREQ, counts_of(type)});
}

void FigureGathering::not_found(int32_t list, std::string_view head, std::string_view text, bool is_head) {
  figures_.not_found.push_back(ListedItem{list, std::string(head), std::string(text), is_head});
}

void FigureGathering::family_done(int32_t list, std::string_view head, const NODE_TYPE& family, bool filed) {
  const size_t start = family_start_;
  family_start_ = figures_.types.size();
  if (!filed) return;
  FamilyFigures row{list, std::string(head), family.FAM_COUNT, 0, {}, counts_of(family)};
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
