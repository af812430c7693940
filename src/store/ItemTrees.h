// The item trees: per-letter AVL trees of collocation types and of families,
// whose records live in the node store and are linked by node number. Every
// visit to a tree node is one counted READ_NODE or WRITE_NODE call, in exactly
// the sequence the balancing procedure prescribes: the counts are output.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/MessageLog.h"
#include "core/RunState.h"
#include "store/NodeStore.h"
#include "store/TypeWalks.h"

namespace brixtel {

// Root node numbers indexed by the letters 'a' to 'z', and one more for every
// text that begins with a character above 127 (Unicode text only): its tree
// comes after "z", and byte order within it is code-point order. -1 for an
// empty tree.
struct TREE_ARRAY_TYPE {
  static constexpr size_t kBeyondAscii = 26;
  std::array<int32_t, 27> roots{};
  int32_t& operator[](char initial) { return roots[index(initial)]; }
  int32_t operator[](char initial) const { return roots[index(initial)]; }
  void clear() { roots.fill(-1); }
  static size_t index(char initial) {
    return static_cast<unsigned char>(initial) >= 0x80 ? kBeyondAscii : static_cast<size_t>(initial - START_CHR);
  }
};

// True for the initial characters that have a tree: a to z, and every
// character above 127, which only Unicode text lets into a text.
inline bool has_tree(std::string_view text) {
  return !text.empty() &&
         ((text[0] >= START_CHR && text[0] <= FINISH_CHR) || static_cast<unsigned char>(text[0]) >= 0x80);
}

class ItemTrees {
 public:
  ItemTrees(NodeStore& store, COUNTERS_REC& counters, MessageLog& log)
      : store_(store), counters_(counters), log_(log) {}

  // Run-start reset: empty roots, flags false, DEPTH 0.
  void reset();

  // The type item an occurrence was counted in: its node and its FREQ with
  // that occurrence.
  struct Counted {
    int32_t node = -1;
    int32_t FREQ = 0;
  };

  // Counts one occurrence of WRD in the subtree at WRD_LIST_PTR, creating the
  // type item at its first occurrence. count_slot: the number the current
  // input file is counted under (1 in batch mode). A repeat whose walk is
  // remembered (TypeWalks) takes it again without the text compares: the
  // same calls are counted and the store ends the same.
  Counted ADD_TO_WRD_LIST(int32_t& WRD_LIST_PTR, std::string_view WRD, bool& HEIGHT1, int32_t WHICH_BASE,
                          int32_t count_slot);
  // Files a family record with its per-file counts. REQUIRES: FAM_NODE's
  // text is in the store's pool. A second family with the same head is refused.
  void ADD_TO_FAM_LIST(int32_t& WRD_LIST_PTR, const ItemRecord& FAM_NODE, bool& HEIGHT2, SparseCounts counts = {});
  // Looks WRD up: the node number of its record (-1 when absent) and the
  // record's list; BAD is set when the record already belongs to a list.
  struct Found {
    int32_t node = -1;
    int32_t WHICH_BASE = 0;
  };
  Found CHECK_WRD_LIST(int32_t WRD_LIST_PTR, std::string_view WRD, bool& BAD);
  int32_t FIND_WORD(int32_t WRD_LIST_PTR, std::string_view WRD);       // FREQ, or 0
  int32_t FIND_FAM_COLLO(int32_t WRD_LIST_PTR, std::string_view WRD);  // FREQ, or 0
  int32_t FIND_FAM_WORD(int32_t WRD_LIST_PTR, std::string_view WRD);   // FAM_COUNT, or 0

  TREE_ARRAY_TYPE TYPE_TREE_ARRAY;
  TREE_ARRAY_TYPE FAM_TREE_ARRAY;
  bool HEIGHT1 = false;
  bool HEIGHT2 = false;
  int32_t DEPTH = 0;  // insertion steps; quoted by the store's fatal message

 private:
  // The insertion shared by types and families: create_item fills a new record.
  template <typename CreateItem, typename OnRepeat>
  void insert(int32_t& P, std::string_view text, uint64_t head, bool& H, const char* tag, CreateItem create_item,
              OnRepeat on_repeat);
  int32_t find(int32_t P, std::string_view text, bool fam_count);
  // The index of the type tree whose root WRD_LIST_PTR is, or kNoTree.
  size_t type_tree_of(const int32_t& WRD_LIST_PTR) const;
  // Forgets the walks to the records of the subtree at P.
  void forget_walks_below(int32_t P);

  static constexpr size_t kNoTree = static_cast<size_t>(-1);

  NodeStore& store_;
  COUNTERS_REC& counters_;
  MessageLog& log_;
  TypeWalks walks_;
  int64_t walks_whole_writes_ = -1;  // the store's whole_writes() the walks hold for
  int32_t turned_ = -1;              // the root of the subtree the last insertion rotated, or -1
};

}  // namespace brixtel
