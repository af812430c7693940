// The figures of one run for the analysis tables, as plain data: the input
// files' totals, and per active list the types it claimed, its families and
// its listed items that never occurred. Filled while the run scans and loads
// its lists, from values those steps hold anyway, so gathering them reads no
// record of the node store. Gathered only when the run saves tables or keeps
// hits. The texts and per-file counts of the rows lie in the figures' own
// pools, kept until clear().
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "figures/FileCounts.h"
#include "figures/Realisations.h"
#include "figures/StablePool.h"

namespace brixtel {

struct FileFigures {
  std::string path;  // as in the file list
  int64_t lines = 0;
  int64_t words = 0;
  int64_t collocations = 0;
  // Unicode text: byte sequences that were no text of its encoding, and the
  // 1-based line of the first (0 when none).
  int64_t invalid = 0;
  int64_t first_invalid_line = 0;
};

// A type a list claimed: it occurred at least once.
struct TypeFigures {
  int32_t list = 0;
  std::string_view head;  // its family's head
  std::string_view text;
  bool is_head = false;
  int64_t frequency = 0;
  int32_t node = -1;  // its node in the type trees, by which its hits are kept
  FileCounts counts;
  // A sequence of inflected forms of an entry, in no list: the entry as its
  // line has it; empty for the others.
  std::string_view form_of;
};

// A family of a list of which the head or a member occurred.
struct FamilyFigures {
  int32_t list = 0;
  std::string_view head;
  int64_t family_frequency = 0;  // head and members
  int64_t head_frequency = 0;
  // Its types that occurred, in list order (the head first when it did):
  // RunFigures::types_of gives them.
  size_t first_type = 0;
  size_t type_count = 0;
  FileCounts counts;                 // head and members
};

// A listed type that never occurred.
struct ListedItem {
  int32_t list = 0;
  std::string_view head;
  std::string_view text;
  bool is_head = false;
};

class RunFigures {
 public:
  // Empties the figures for a new run; `gathering` stays.
  void clear() {
    files.clear();
    types.clear();
    families.clear();
    not_found.clear();
    realisations.clear();
    texts_.clear();
    counts_.clear();
  }

  // The types of `family` that occurred, its head first when it did.
  std::span<const TypeFigures> types_of(const FamilyFigures& family) const {
    return std::span<const TypeFigures>(types).subspan(family.first_type, family.type_count);
  }

  // Copies text into the figures' pool, for a row of the figures.
  std::string_view keep_text(std::string_view text) {
    const std::span<const char> kept = texts_.keep(std::span<const char>(text.data(), text.size()));
    return std::string_view(kept.data(), kept.size());
  }
  // Copies counts over `columns` input files into the figures' pool.
  FileCounts keep_counts(int32_t columns, std::span<const FileCount> found) {
    return FileCounts(columns, counts_.keep(found));
  }

  bool gathering = false;  // set at the run start when tables are saved or hits kept
  std::vector<FileFigures> files;
  std::vector<TypeFigures> types;
  std::vector<FamilyFigures> families;
  std::vector<ListedItem> not_found;
  Realisations realisations;  // of the lists' pattern entries

 private:
  StablePool<char> texts_;
  StablePool<FileCount> counts_;
};

}  // namespace brixtel
