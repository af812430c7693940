// The walks of the type trees, remembered: the node of each type's record by
// its text, and for each record how many of the records on the way from its
// tree's root to it (its own among them) have cache numbers and how many file
// numbers. Another occurrence of a type then costs one hash probe instead of
// a walk with a text compare at every step, and is counted as that walk's
// reads and writes. A walk holds while the records above it stay the same:
// ItemTrees forgets the walks of a subtree a rotation turns, and all of them
// when records are written whole elsewhere.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace brixtel {

class TypeWalks {
 public:
  struct Walk {
    int32_t cache_nodes = -1;  // -1: not known
    int32_t file_nodes = 0;
    bool known() const { return cache_nodes >= 0; }
  };

  // The node of the record of text in tree (an index of the tree array), or -1.
  int32_t node_of(std::string_view text, uint32_t tree) const;
  // Files the record of text. REQUIRES: text stays where it is (the store's
  // pool) until clear, and has no record yet.
  void add_type(std::string_view text, uint32_t tree, int32_t node);

  const Walk& walk(int32_t node) const;
  void set_walk(int32_t node, const Walk& walk);
  void forget_walk(int32_t node);

  void clear();

 private:
  struct Slot {
    const char* text = nullptr;  // null: empty
    uint64_t hash = 0;
    uint32_t length = 0;
    uint32_t tree = 0;
    int32_t node = -1;
  };
  static uint64_t hash_of(std::string_view text);
  // The slot of text in tree, or the empty one it would take.
  size_t slot_of(uint64_t hash, std::string_view text, uint32_t tree) const;
  void grow();

  std::vector<Slot> slots_;
  size_t used_ = 0;
  std::vector<Walk> walks_;  // by node number
};

}  // namespace brixtel
