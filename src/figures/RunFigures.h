// The figures of one run for the analysis tables, as plain data: the input
// files' totals, and per active list the types it claimed, its families and
// its listed items that never occurred. Filled while the run scans and loads
// its lists, from values those steps hold anyway, so gathering them reads no
// record of the node store. Gathered only when the run saves tables.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "figures/FileCounts.h"

namespace brixtel {

struct FileFigures {
  std::string path;  // as in the file list
  int64_t lines = 0;
  int64_t words = 0;
  int64_t collocations = 0;
};

// A type a list claimed: it occurred at least once.
struct TypeFigures {
  int32_t list = 0;
  std::string head;  // its family's head
  std::string text;
  bool is_head = false;
  int64_t frequency = 0;
  FileCounts counts;
};

// A family of a list of which the head or a member occurred.
struct FamilyFigures {
  int32_t list = 0;
  std::string head;
  int64_t family_frequency = 0;  // head and members
  int64_t head_frequency = 0;
  std::vector<std::string> members;  // the members that occurred, in list order
  FileCounts counts;                 // head and members
};

// A listed type that never occurred.
struct ListedItem {
  int32_t list = 0;
  std::string head;
  std::string text;
  bool is_head = false;
};

struct RunFigures {
  // Empties the figures for a new run; `gathering` stays.
  void clear() {
    files.clear();
    types.clear();
    families.clear();
    not_found.clear();
  }

  bool gathering = false;  // set at the run start when tables are saved
  std::vector<FileFigures> files;
  std::vector<TypeFigures> types;
  std::vector<FamilyFigures> families;
  std::vector<ListedItem> not_found;
};

}  // namespace brixtel
