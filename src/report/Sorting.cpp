#include "report/Sorting.h"

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace brixtel {

namespace {

// Text order: unsigned bytes, the first difference decides, a prefix first.
int32_t compare_text(const ItemRecord& NODE1, const ItemRecord& NODE2) {
  const int order = NODE1.compare_WRD(NODE2.WRD(), NODE2.head);
  if (order > 0) return kGoesAfter;
  if (order < 0) return kGoesBefore;
  return kSameKey;
}

// Larger keys go first.
int32_t compare_keys(int32_t key1, int32_t key2, const ItemRecord& NODE1, const ItemRecord& NODE2) {
  if (key1 < key2) return kGoesAfter;
  if (key1 > key2) return kGoesBefore;
  return compare_text(NODE1, NODE2);
}

// Lower parts of at most this many records are finished by insertion sort.
constexpr int32_t kInsertionLimit = 20;

}  // namespace

int32_t COMPARE_BY_FREQ(const ItemRecord& NODE1, const ItemRecord& NODE2) {
  return compare_keys(NODE1.FREQ, NODE2.FREQ, NODE1, NODE2);
}

int32_t COMPARE_BY_RANGE(const ItemRecord& NODE1, const ItemRecord& NODE2, int32_t G_FILENUM,
                         const ItemFileCounts& counts) {
  return compare_keys(files_present(counts.of(NODE1.COUNTS_KEY), G_FILENUM),
                      files_present(counts.of(NODE2.COUNTS_KEY), G_FILENUM), NODE1, NODE2);
}

bool VALID_WORD(const ItemRecord& NODE, int32_t WHICH_BASE) { return NODE.length > 0 && NODE.WHICH_BASE == WHICH_BASE; }

void SORT_BY_NUMBER(NodeStore& store, const COMPARE_TYPE& COMPARE, int32_t LOWER, int32_t UPPER) {
  QUICKSORT(store, COMPARE, LOWER, UPPER);
}

void INSERTION_SORT(NodeStore& store, const COMPARE_TYPE& COMPARE, int32_t LOWER, int32_t UPPER) {
  ItemRecord T1_NODE;
  ItemRecord T2_NODE;
  for (int32_t INDEX1 = UPPER - 1; INDEX1 >= LOWER; --INDEX1) {
    store.READ_NODE(INDEX1, T1_NODE, "insertion_sort");
    int32_t INDEX2 = INDEX1 + 1;
    bool FLAG = true;
    while (INDEX2 <= UPPER && FLAG) {
      // Viewed for the comparison; copied only when it moves down.
      const ItemRecord& T2_VIEW = store.VIEW_NODE(INDEX2, "insertion sort");
      if (COMPARE(T1_NODE, T2_VIEW) == kGoesAfter) {
        T2_NODE = T2_VIEW;
        store.WRITE_NODE(INDEX2 - 1, T2_NODE);
        ++INDEX2;
      } else {
        FLAG = false;
      }
      store.WRITE_NODE(INDEX2 - 1, T1_NODE);
    }
  }
}

// Records read only to be compared are viewed in place; "read J again and
// write it to I" is one MOVE_NODE. The pivot alone is copied, as its place is
// overwritten before the partition ends.
void QUICKSORT(NodeStore& store, const COMPARE_TYPE& COMPARE, int32_t LOWER, int32_t UPPER) {
  constexpr const char* kTag = "quicksort";
  // Each entry is the upper part a partition still owes once its lower part
  // is sorted; the latest first, as a nested call would return to it.
  std::vector<std::pair<int32_t, int32_t>> pending;
  ItemRecord T3_NODE;
  while (true) {
    while (LOWER < UPPER) {
      int32_t I = LOWER;
      int32_t J = UPPER;
      store.READ_NODE(LOWER, T3_NODE, kTag);
      while (I < J) {
        // Stops at LOWER at the latest: the record there never goes after the pivot.
        while (COMPARE(store.VIEW_NODE(J, kTag), T3_NODE) == kGoesAfter) --J;
        store.MOVE_NODE(J, I, kTag);
        const ItemRecord* T1_NODE = &store.VIEW_NODE(I, kTag);
        while (I < J && COMPARE(*T1_NODE, T3_NODE) < kGoesAfter) T1_NODE = &store.VIEW_NODE(++I, kTag);
        store.MOVE_NODE(I, J, kTag);
      }
      store.WRITE_NODE(I, T3_NODE);
      if (I - LOWER > kInsertionLimit) {
        pending.emplace_back(I + 1, UPPER);
        UPPER = I - 1;
      } else {
        INSERTION_SORT(store, COMPARE, LOWER, I - 1);
        LOWER = I + 1;
      }
    }
    if (pending.empty()) return;
    std::tie(LOWER, UPPER) = pending.back();
    pending.pop_back();
  }
}

}  // namespace brixtel
