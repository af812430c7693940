/*
 * Tests the two record orders, the per-file count helpers and the sort that runs over records in a
 * file-backed node store. Records are built in memory with their text and counts held in
 * program-long storage, written to the store, sorted there by record number and read back in
 * order. Besides the final order, some tests pin the exact number of record reads and writes, so a
 * change to the sort's partitioning or its insertion limit shows up even when the result stays
 * right.
 */
#include "report/Sorting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "TempDir.h"

namespace brixtel {
namespace {

// The texts and per-file counts of the items below, kept for the whole test program.
std::string_view kept(std::string_view text) {
  // A deque leaves its elements where they are when one is appended, so views returned earlier
  // stay valid; in a growing vector, short strings would move along with their characters.
  static std::deque<std::string> texts;
  return texts.emplace_back(text);
}
// One store shared by the tests: a COUNTS_KEY made by spread() has meaning only when looked up
// here.
ItemFileCounts& counts() {
  static ItemFileCounts kept_counts;
  return kept_counts;
}

// The text goes through kept() because callers pass temporaries, such as names joined with
// std::to_string.
ItemRecord item(std::string_view text, int32_t freq) {
  ItemRecord node;
  node.set_WRD(kept(text));
  node.FREQ = freq;
  return node;
}

// Position f stands for file f + 1, and zero counts get no pair: {1, 0, 7} gives the pairs (1, 1)
// and (3, 7) and a FREQ of 8.
ItemRecord spread(std::string_view text, std::vector<int32_t> per_file) {
  ItemRecord node = item(text, 0);
  SparseCounts pairs;
  for (size_t f = 0; f < per_file.size(); ++f) {
    if (per_file[f] != 0) pairs.push_back(FileCount{static_cast<int32_t>(f + 1), per_file[f]});
    node.FREQ += per_file[f];
  }
  node.COUNTS_KEY = counts().keep(pairs);
  return node;
}

TEST(CompareTest, FrequencyOrderPutsLargerFirstThenText) {
  struct Case {
    ItemRecord a, b;
    int32_t result;
  };
  // -1 means a goes first, 1 means b does, and -99 means frequency and text are both equal. "take
  // a" precedes "taken" because a space is a smaller byte than 'n'.
  const Case cases[] = {
      {item("b", 5), item("a", 3), -1},
      {item("a", 3), item("b", 5), 1},
      {item("ab", 2), item("abc", 2), -1},
      {item("abc", 2), item("b", 2), -1},
      {item("b", 2), item("abc", 2), 1},
      {item("take", 2), item("take a", 2), -1},
      {item("take a", 2), item("taken", 2), -1},
      {item("\xe9t\xe9", 2), item("zoo", 2), 1},  // bytes compare unsigned
      {item("same", 4), item("same", 4), -99},
  };
  for (const Case& c : cases)
    EXPECT_EQ(COMPARE_BY_FREQ(c.a, c.b), c.result) << c.a.WRD() << " vs " << c.b.WRD();
}

TEST(CompareTest, RangeOrderCountsFilesUpToTheRunsFileNumber) {
  const ItemRecord one_file = spread("a", {5, 0, 0});
  const ItemRecord two_files = spread("b", {1, 1, 0});
  EXPECT_EQ(COMPARE_BY_RANGE(one_file, two_files, 2, counts()), 1);
  EXPECT_EQ(COMPARE_BY_RANGE(two_files, one_file, 2, counts()), -1);
  // Equal ranges go by text; frequency plays no part.
  EXPECT_EQ(COMPARE_BY_RANGE(spread("b", {9}), spread("a", {1}), 1, counts()), 1);
  // Counts beyond the run's files do not count.
  const ItemRecord late = spread("c", {1, 0, 7});
  // With two files, late has a range of 1 like one_file, so "c" follows "a"; with three, file 3
  // raises it to 2 and it goes first.
  EXPECT_EQ(COMPARE_BY_RANGE(late, one_file, 2, counts()), 1);
  EXPECT_EQ(COMPARE_BY_RANGE(late, one_file, 3, counts()), -1);
  EXPECT_EQ(COMPARE_BY_RANGE(late, late, 3, counts()), -99);
}

// Any number of input files: a run of 1000 counts file 900 as it counts file 1.
TEST(CompareTest, RangeOrderAndColumnsCountFilesHoweverMany) {
  ItemRecord narrow = spread("a", {1, 1});
  ItemRecord wide = spread("w", {});
  // Starts from an item without counts, so this also covers the first count given to an empty key.
  // Files 1, 300 and 900 end with 1, 2 and 5.
  for (const int32_t file : {1, 300, 300, 900, 900, 900, 900, 900}) counts().count(wide.COUNTS_KEY, file);
  ASSERT_NE(wide.COUNTS_KEY, 0);
  const SparseCounts& pairs = counts().of(wide.COUNTS_KEY);
  EXPECT_EQ(pairs.size(), 3U);
  EXPECT_EQ(files_present(pairs, 899), 2);
  EXPECT_EQ(files_present(pairs, 1000), 3);
  // Up to file 299 wide is present in one file against narrow's two; up to 1000 it has three.
  EXPECT_EQ(COMPARE_BY_RANGE(wide, narrow, 299, counts()), 1);
  EXPECT_EQ(COMPARE_BY_RANGE(wide, narrow, 1000, counts()), -1);
  std::vector<int32_t> columns;
  int32_t zero_runs = 0;
  for_each_file_count(
      pairs, 901, [&columns](int32_t count) { columns.push_back(count); },
      [&](int32_t run) {
        ++zero_runs;
        columns.insert(columns.end(), static_cast<size_t>(run), 0);
      });
  ASSERT_EQ(columns.size(), 901U);
  EXPECT_EQ(columns[0], 1);
  EXPECT_EQ(columns[299], 2);
  EXPECT_EQ(columns[899], 5);
  // 901 columns less the three files with counts: 298 + 599 + 1 zeros.
  EXPECT_EQ(std::count(columns.begin(), columns.end(), 0), 898);
  EXPECT_EQ(zero_runs, 3);  // files 2-299, 301-899 and 901, each in one go
}

TEST(CompareTest, CountsOfTwoItemsAddUpFileByFile) {
  SparseCounts family{{257, 1}, {400, 2}, {900, 1}};
  // The added files fall between existing ones (300), on one (400, 2 + 1 = 3) and past the last
  // (1000); the result must stay in ascending file order.
  add_counts(family, {{300, 5}, {400, 1}, {1000, 3}});
  const std::vector<std::pair<int32_t, int32_t>> expected{{257, 1}, {300, 5}, {400, 3}, {900, 1}, {1000, 3}};
  std::vector<std::pair<int32_t, int32_t>> got;
  for (const FileCount& pair : family) got.emplace_back(pair.file, pair.count);
  EXPECT_EQ(got, expected);
}

TEST(CompareTest, ValidWordNeedsTextAndTheListNumber) {
  ItemRecord node = item("make a decision", 1);
  node.WHICH_BASE = 200;
  EXPECT_TRUE(VALID_WORD(node, 200));
  EXPECT_FALSE(VALID_WORD(node, 2));
  node.set_WRD("");
  EXPECT_FALSE(VALID_WORD(node, 200));
}

class NodeSortTest : public ::testing::Test {
 protected:
  void SetUp() override { store.reset(dir.file("tree.dvp")); }

  // Records are numbered from 1. The baselines are taken after the writes, so reads() and writes()
  // cover only what follows; cached and direct accesses are summed, so the cache's hit rate does
  // not matter.
  void fill(const std::vector<ItemRecord>& items) {
    for (const ItemRecord& node : items) store.WRITE_NODE(++store.SIZEOFTREE, node);
    reads_before = store.RCACHE_NODES + store.READ_NODES;
    writes_before = store.WCACHE_NODES + store.WRITE_NODES;
  }
  void sort(const COMPARE_TYPE& compare) { SORT_BY_NUMBER(store, compare, 1, store.SIZEOFTREE); }
  std::vector<std::string> texts() {
    std::vector<std::string> out;
    ItemRecord node;
    for (int32_t n = 1; n <= store.SIZEOFTREE; ++n) {
      store.READ_NODE(n, node, "test");
      out.emplace_back(node.WRD());
    }
    return out;
  }
  int64_t reads() const { return store.RCACHE_NODES + store.READ_NODES - reads_before; }
  int64_t writes() const { return store.WCACHE_NODES + store.WRITE_NODES - writes_before; }

  // Declared before store, so it is destroyed after it and the folder outlasts the store that uses
  // a file in it.
  test::TempDir dir;
  NodeStore store;
  int64_t reads_before = 0;
  int64_t writes_before = 0;
};

TEST_F(NodeSortTest, EmptyAndSingleRangesTouchNothing) {
  fill({item("a", 1), item("b", 2)});
  SORT_BY_NUMBER(store, COMPARE_BY_FREQ, 1, 1);
  // First above last is an empty range.
  SORT_BY_NUMBER(store, COMPARE_BY_FREQ, 2, 1);
  EXPECT_EQ(reads(), 0);
  EXPECT_EQ(writes(), 0);
}

TEST_F(NodeSortTest, SmallSortMakesTheDocumentedReadsAndWrites) {
  // Partition around "a" (reads 7, writes 3), then insertion of 2 (reads 2, writes 2).
  fill({item("a", 1), item("b", 3), item("c", 2)});
  sort(COMPARE_BY_FREQ);
  // Checked before texts(), which reads the store itself.
  EXPECT_EQ(reads(), 9);
  EXPECT_EQ(writes(), 5);
  EXPECT_EQ(texts(), (std::vector<std::string>{"b", "c", "a"}));
}

// A pivot that goes after everything leaves a lower part of `lower` records,
// already in order: 20 are finished by one insertion pass, 21 are partitioned
// again level by level.
std::vector<ItemRecord> lower_part_of(int32_t lower) {
  // The pivot is the first record and has the lowest frequency. Exchanged with "top" at the end,
  // it leaves "top" followed by the m records in falling frequency: `lower` records in order.
  std::vector<ItemRecord> items{item("pivot", 1)};
  for (int32_t i = 0; i < lower - 1; ++i) items.push_back(item("m" + std::to_string(100 + i), 1000 - i));
  items.push_back(item("top", 5000));
  return items;
}

TEST_F(NodeSortTest, LowerPartOfTwentyIsFinishedByInsertionSort) {
  fill(lower_part_of(20));
  sort(COMPARE_BY_FREQ);
  // Partition: 21 + 4 reads, 3 writes; insertion over 20 ordered records: 38 reads, 19 writes.
  EXPECT_EQ(reads(), 25 + 38);
  EXPECT_EQ(writes(), 3 + 19);
  EXPECT_EQ(texts().front(), "top");
  EXPECT_EQ(texts().back(), "pivot");
}

TEST_F(NodeSortTest, LowerPartOfTwentyOneIsPartitionedAgain) {
  fill(lower_part_of(21));
  sort(COMPARE_BY_FREQ);
  // Partition: 22 + 4 reads, 3 writes; then ordered ranges of 21 down to 2
  // records, each of m records costing m + 4 reads and 3 writes.
  EXPECT_EQ(reads(), 26 + 310);
  EXPECT_EQ(writes(), 3 + 60);
}

TEST_F(NodeSortTest, SortsMatchAModelForAllShapes) {
  std::mt19937 random(7);
  struct Shape {
    const char* name;
    int32_t size;
    int kind;  // 0 random, 1 ascending, 2 descending, 3 equal frequencies
  };
  const Shape shapes[] = {{"random 2", 2, 0},     {"random 50", 50, 0},     {"random 700", 700, 0},
                          {"ordered 60", 60, 1},  {"reversed 300", 300, 2}, {"equal 200", 200, 3}};
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.name);
    // Empties the store, since fill() appends and texts() reads every record up to SIZEOFTREE.
    store.reset(dir.file("tree.dvp"));
    std::vector<ItemRecord> items;
    for (int32_t i = 0; i < shape.size; ++i) {
      // Larger frequencies go first, so kind 1 is already in sorted order and kind 2 fully
      // reversed; in kind 3 the text alone decides.
      const int32_t freq = shape.kind == 0 ? static_cast<int32_t>(random() % 9)
                           : shape.kind == 1 ? shape.size - i
                           : shape.kind == 2 ? i
                                             : 4;
      // The index makes each text unique, so no two records tie and only one order is right.
      items.push_back(item("w" + std::to_string(random() % 100000) + "_" + std::to_string(i), freq));
    }
    fill(items);
    sort(COMPARE_BY_FREQ);
    std::sort(items.begin(), items.end(),
              [](const ItemRecord& a, const ItemRecord& b) { return COMPARE_BY_FREQ(a, b) == -1; });
    std::vector<std::string> expected;
    for (const ItemRecord& node : items) expected.emplace_back(node.WRD());
    EXPECT_EQ(texts(), expected);
  }
}

TEST_F(NodeSortTest, RangeOrderPutsWidelySpreadItemsFirst) {
  // "once in two" has the highest frequency but goes last: its range of 1 ties with "alpha", and
  // text decides between them.
  fill({spread("once in two", {5, 0}), spread("zeta", {1, 1}), spread("alpha", {0, 2}), spread("beta", {1, 1})});
  sort([](const ItemRecord& a, const ItemRecord& b) { return COMPARE_BY_RANGE(a, b, 2, counts()); });
  EXPECT_EQ(texts(), (std::vector<std::string>{"beta", "zeta", "alpha", "once in two"}));
}

}  // namespace
}  // namespace brixtel
