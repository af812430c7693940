// Per-file counts of an item over any number of input files, kept sparse:
// most items occur in few files, so an item keeps only the files it occurs
// in, as (file, count) pairs in file order. The counts of a node store's
// items live in the store under a key the record carries (COUNTS_KEY), so
// they go with the record when the report's sort moves it.
#pragma once

#include <cstdint>
#include <vector>

namespace brixtel {

struct FileCount {
  int32_t file = 0;
  int32_t count = 0;
};
using SparseCounts = std::vector<FileCount>;

// Adds count to file's pair in counts, in file order.
void add_count(SparseCounts& counts, int32_t file, int32_t count);
// Adds every pair of more into counts.
void add_counts(SparseCounts& counts, const SparseCounts& more);

// The per-file counts of the items of one node store, by key; key 0 is an
// item without any.
class ItemFileCounts {
 public:
  // The pairs under key; empty for key 0.
  const SparseCounts& of(int32_t key) const;
  // One more occurrence in file: under key, or under a new key put into key
  // when it is 0.
  void count(int32_t& key, int32_t file);
  // Keeps counts under a new key and returns it; 0 for no counts.
  int32_t keep(SparseCounts counts);
  // Forgets all pairs and gives their memory back.
  void clear() { by_key_ = {}; }

 private:
  std::vector<SparseCounts> by_key_;  // by key - 1
};

// Calls visit(count) for files 1 to files in order (a file without a pair
// counts 0); runs of files without a pair go to visit_zeros(n) at once.
template <typename Visit, typename VisitZeros>
void for_each_file_count(const SparseCounts& counts, int32_t files, Visit visit, VisitZeros visit_zeros) {
  int32_t next = 1;
  for (const FileCount& pair : counts) {
    if (pair.file > files) break;
    if (pair.file > next) visit_zeros(pair.file - next);
    visit(pair.count);
    next = pair.file + 1;
  }
  if (files >= next) visit_zeros(files - next + 1);
}

// The number of files 1 to last_file in which the item occurs.
int32_t files_present(const SparseCounts& counts, int32_t last_file);

}  // namespace brixtel
