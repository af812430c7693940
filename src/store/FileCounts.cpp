/*
 * Adds to, merges and looks up lists of pairs that must be sorted by file with no file twice; the
 * binary search, the merge and the early stop in files_present depend on that order. A key is a
 * position in by_key_ plus one, which leaves 0 free for an item without counts.
 */
#include "store/FileCounts.h"

#include <algorithm>
#include <utility>

namespace brixtel {

void add_count(SparseCounts& counts, int32_t file, int32_t count) {
  // Counting goes file by file, so the pair is nearly always the last one.
  if (!counts.empty() && counts.back().file == file) {
    counts.back().count += count;
    return;
  }
  const auto place = std::lower_bound(counts.begin(), counts.end(), file,
                                      [](const FileCount& pair, int32_t wanted) { return pair.file < wanted; });
  if (place != counts.end() && place->file == file)
    place->count += count;
  else
    counts.insert(place, FileCount{file, count});
}

void add_counts(SparseCounts& counts, const SparseCounts& more) {
  if (more.empty()) return;
  if (counts.empty()) {
    counts = more;
    return;
  }
  SparseCounts merged;
  merged.reserve(counts.size() + more.size());
  auto a = counts.begin();
  auto b = more.begin();
  while (a != counts.end() || b != more.end()) {
    // The end tests come first, so an exhausted list is not read. Files 1, 3 merged with 2, 3 give
    // 1, 2, 3, the last with both counts summed.
    if (b == more.end() || (a != counts.end() && a->file < b->file)) {
      merged.push_back(*a++);
    } else if (a == counts.end() || b->file < a->file) {
      merged.push_back(*b++);
    } else {
      merged.push_back(FileCount{a->file, a->count + b->count});
      ++a;
      ++b;
    }
  }
  counts = std::move(merged);
}

// The reference points into by_key_, so a later keep may invalidate it.
const SparseCounts& ItemFileCounts::of(int32_t key) const {
  static const SparseCounts kNone;
  if (key <= 0 || static_cast<size_t>(key) > by_key_.size()) return kNone;
  return by_key_[static_cast<size_t>(key - 1)];
}

void ItemFileCounts::count(int32_t& key, int32_t file) {
  // The pair starts at 0 because add_count below adds the occurrence; an empty list would get key
  // 0 from keep.
  if (key == 0) key = keep(SparseCounts{FileCount{file, 0}});
  add_count(by_key_[static_cast<size_t>(key - 1)], file, 1);
}

int32_t ItemFileCounts::keep(SparseCounts counts) {
  if (counts.empty()) return 0;
  by_key_.push_back(std::move(counts));
  return static_cast<int32_t>(by_key_.size());
}

int32_t files_present(const SparseCounts& counts, int32_t last_file) {
  int32_t present = 0;
  for (const FileCount& pair : counts) {
    if (pair.file > last_file) break;
    if (pair.count > 0) ++present;
  }
  return present;
}

}  // namespace brixtel
