// Ordering of item records: the two numeric orders of the report and the
// sort that rearranges the node store in place, record by record through
// READ_NODE and WRITE_NODE. The exact sequence of reads and writes is part of
// the behaviour: the store counts them and the report prints the counts. Also VALID_WORD, the
// list-membership test of the list writers.
#pragma once

#include <cstdint>
#include <functional>

#include "store/NodeStore.h"

namespace brixtel {

// Results of a comparison.
inline constexpr int32_t kGoesAfter = 1;    // NODE1 goes after NODE2
inline constexpr int32_t kGoesBefore = -1;  // NODE1 goes before NODE2
inline constexpr int32_t kSameKey = -99;    // equal in key and in text

using COMPARE_TYPE = std::function<int32_t(const ItemRecord& NODE1, const ItemRecord& NODE2)>;

// Larger FREQ first; equal FREQ in text order (bytes unsigned, prefix first).
int32_t COMPARE_BY_FREQ(const ItemRecord& NODE1, const ItemRecord& NODE2);

// More input files first, counting files 1 to G_FILENUM afresh in the
// records' per-file counts; equal counts in text order.
int32_t COMPARE_BY_RANGE(const ItemRecord& NODE1, const ItemRecord& NODE2, int32_t G_FILENUM,
                         const ItemFileCounts& counts);

// True when the record has a text and belongs to list (or family list) WHICH_BASE.
bool VALID_WORD(const ItemRecord& NODE, int32_t WHICH_BASE);

// Sorts records LOWER to UPPER of the store into ascending order of COMPARE.
// REQUIRES: LOWER and UPPER lie within 1 and SIZEOFTREE, or LOWER >= UPPER.
void SORT_BY_NUMBER(NodeStore& store, const COMPARE_TYPE& COMPARE, int32_t LOWER, int32_t UPPER);

// Partitions around the first record of the range; lower parts of more than
// 20 records are partitioned again, smaller ones finished by INSERTION_SORT.
// Pending ranges wait on an explicit stack, so nesting depth costs no call stack.
void QUICKSORT(NodeStore& store, const COMPARE_TYPE& COMPARE, int32_t LOWER, int32_t UPPER);

// Inserts records from UPPER - 1 down to LOWER into the ordered run above them.
void INSERTION_SORT(NodeStore& store, const COMPARE_TYPE& COMPARE, int32_t LOWER, int32_t UPPER);

}  // namespace brixtel
