// What filled the slots of the pattern entries in a run: for each pattern
// ("make ... decision") every sequence of words found for it ("make a quick
// decision"), how often and in how many input files. Tallied by the file
// scan as it counts the pattern's hits, in file order; read by the
// realisations table.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace brixtel {

struct Realisation {
  std::string entry;  // the pattern as written, the type its hits are counted under
  std::string words;  // the words found
  int64_t frequency = 0;
  int32_t range = 0;  // input files it was found in
  int32_t last_file = 0;
};

class Realisations {
 public:
  void clear() {
    rows_.clear();
    by_key_.clear();
  }
  bool empty() const { return rows_.empty(); }
  // One hit of entry found as words in input file `file` (from 1).
  // REQUIRES: files come in the order the run scans them.
  void add(std::string_view entry, std::string_view words, int32_t file);
  // Every realisation, ordered by entry, then most frequent first, then by words.
  std::vector<const Realisation*> sorted() const;

 private:
  std::vector<Realisation> rows_;
  std::unordered_map<std::string, size_t> by_key_;  // entry, TAB, words: the row
};

}  // namespace brixtel
