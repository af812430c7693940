// Per-file counts of an item over any number of input files. The stored
// record holds slots for files 1 to MAX_FILES_NUM; the counts of later files
// are kept beside it, under a key the record carries (LATER_KEY), so they go
// with the record when the report's sort moves it. Most items occur in few
// files, so an item keeps only the later files it occurs in, as (file, count)
// pairs in file order.
#pragma once

#include <cstdint>
#include <vector>

#include "store/NodeType.h"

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

// The later files' counts of the items of one node store, by key; key 0 is
// an item without any.
class LaterFileCounts {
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

// Calls visit(count) for files 1 to files in order: from the record's slots,
// then from later (a file without a pair counts 0).
template <typename Visit>
void for_each_file_count(const NODE_TYPE& NODE, const SparseCounts& later, int32_t files, Visit visit) {
  const int32_t in_record = files < MAX_FILES_NUM ? files : MAX_FILES_NUM;
  for (int32_t file = 1; file <= in_record; ++file) visit(NODE.COUNTS[file]);
  auto pair = later.begin();
  for (int32_t file = MAX_FILES_NUM + 1; file <= files; ++file) {
    if (pair != later.end() && pair->file == file) {
      visit(pair->count);
      ++pair;
    } else {
      visit(0);
    }
  }
}

// The number of files 1 to last_file in which the item occurs.
int32_t files_present(const NODE_TYPE& NODE, const SparseCounts& later, int32_t last_file);

}  // namespace brixtel
