/*
 * Tests the numbered record store behind the trees: low numbers live in cache blocks of 5499
 * records, numbers from 49491 on belong to the node file's range. Writing a record allocates its
 * block if needed, whereas reading from a block not yet there throws. Records past the cache are
 * held in memory and reach the file only through write_node_file. The store counts reads and
 * writes separately for the two ranges, and SIZEOFTREE bounds the numbers that may be read from
 * the file range.
 */
#include "store/NodeStore.h"

#include <gtest/gtest.h>

#include "TempDir.h"

namespace brixtel {
namespace {

class NodeStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { store.reset(dir.file("tree.dvp")); }

  // The text and the counts are kept by the store and the record refers to them, so a node made
  // here belongs with this store. Count 1 gets freq and count 256, the last one, gets 7, which
  // lets tests check both ends of the array.
  ItemRecord node_with(std::string_view text, int32_t freq) {
    ItemRecord node;
    node.set_WRD(store.keep_text(text));
    node.FREQ = freq;
    node.COUNTS_KEY = store.COUNTS.keep({{1, freq}, {256, 7}});
    return node;
  }

  test::TempDir dir;
  NodeStore store;
};

TEST_F(NodeStoreTest, BlockZeroHoldsTheBlankRecordAfterReset) {
  ItemRecord node;
  // 5498 is the last number of block 0, which covers 0 to 5498, so the whole block is filled by
  // the reset.
  store.READ_NODE(5498, node, "test");
  EXPECT_EQ(node.FREQ, 1);
  EXPECT_EQ(node.LEFTPTR, -1);
  EXPECT_TRUE(node.WRD().empty());
  EXPECT_EQ(store.RCACHE_NODES, 1);
}

TEST_F(NodeStoreTest, CacheBlocksAreAllocatedOnFirstWriteAtDivisor5499) {
  ItemRecord node;
  store.WRITE_NODE(5498, node_with("a b", 2));
  EXPECT_EQ(store.CACHE_ARRAY_INDEX, 0);
  EXPECT_THROW(store.READ_NODE(5499, node, "t"), DamagedStoreError);  // block 1 not yet there
  store.WRITE_NODE(5499, node_with("c d", 3));
  EXPECT_EQ(store.CACHE_ARRAY_INDEX, 1);
  // Steps of one block size touch 5500, 10999 and so on up to 43993, one number in each of the
  // blocks 1 to 8.
  for (int32_t n = 5500; n <= 49490; n += 5499) store.WRITE_NODE(n, node_with("x", 1));
  EXPECT_EQ(store.CACHE_ARRAY_INDEX, 8);
  // 9 * 5499 is 49491, so 49490 is the last number the cache holds, and the file counter stays at
  // 0.
  store.WRITE_NODE(49490, node_with("last cache", 4));
  EXPECT_EQ(store.WRITE_NODES, 0);
  store.READ_NODE(49490, node, "t");
  EXPECT_EQ(node.WRD(), "last cache");
  // A block's numbers read as the blank record of a new block until written.
  store.READ_NODE(5501, node, "t");
  EXPECT_EQ(node.FREQ, 0);
  EXPECT_TRUE(node.WRD().empty());
}

// The node file holds nothing until asked for; then the records past the
// cache in their stored layout, each at its number's place.
TEST_F(NodeStoreTest, NodesBeyondTheCacheAreWrittenToTheNodeFileOnRequest) {
  store.SIZEOFTREE = 49491;
  ItemRecord in = node_with("make a decision", 12);
  in.BAL = -1;
  in.LEFTPTR = 17;
  store.WRITE_NODE(49491, in);
  EXPECT_EQ(store.WRITE_NODES, 1);
  EXPECT_EQ(store.WCACHE_NODES, 0);
  store.write_node_file();
  store.close_file();

  const std::string bytes = dir.read("tree.dvp");
  // Two records of 1312 bytes: the place of 49490, left as zeros, and then 49491.
  ASSERT_EQ(bytes.size(), 2624u);
  EXPECT_EQ(bytes.substr(0, 1312), std::string(1312, '\0'));
  const auto at = [&](size_t i) { return static_cast<unsigned char>(bytes[1312 + i]); };
  // Numbers are stored with the low byte first.
  EXPECT_EQ(at(0) | at(1) << 8 | at(2) << 16 | at(3) << 24, 49491);  // INDEX
  EXPECT_EQ(at(4), 0xFF);                                             // BAL -1
  EXPECT_EQ(at(5), 15);                                               // length of WRD
  EXPECT_EQ(bytes.substr(1312 + 6, 15), "make a decision");
  EXPECT_EQ(at(268), 12);                 // FREQ
  EXPECT_EQ(at(280), 12);                 // COUNTS[1]
  // Counts are numbered from 1 and take four bytes each, so count n stands at 280 + 4 * (n - 1);
  // the last ends at 1304, where LEFTPTR begins.
  EXPECT_EQ(at(280 + 4 * 255), 7);        // COUNTS[256]
  EXPECT_EQ(at(1304), 17);                // LEFTPTR
  EXPECT_EQ(at(1308) & at(1311), 0xFF);   // RIGHTPTR -1
}

TEST_F(NodeStoreTest, FileRecordsReadBackAsWritten) {
  store.SIZEOFTREE = 49495;
  store.WRITE_NODE(49495, node_with("take part", 9));
  ItemRecord out;
  store.READ_NODE(49495, out, "t");
  EXPECT_EQ(out.WRD(), "take part");
  EXPECT_EQ(out.FREQ, 9);
  // The last count kept is number 256, with the 7 from node_with.
  EXPECT_EQ(store.COUNTS.of(out.COUNTS_KEY).back().count, 7);
  EXPECT_EQ(store.READ_NODES, 1);
  // A file number below SIZEOFTREE never written reads as zero bytes would.
  store.READ_NODE(49494, out, "t");
  EXPECT_EQ(out.FREQ, 0);
  // Zero, not the -1 that marks an absent child in the blank record of block 0.
  EXPECT_EQ(out.LEFTPTR, 0);
  EXPECT_EQ(store.READ_NODES, 2);
  store.close_file();
  EXPECT_EQ(dir.read("tree.dvp"), "") << "nothing is written to the node file unless asked for";
}

TEST_F(NodeStoreTest, TextsAreKeptUpTo255Bytes) {
  const std::string long_text(300, 'a');
  store.WRITE_NODE(1, node_with(long_text, 1));
  // The stored layout has one byte for the length, so 255 is the longest text it can hold.
  EXPECT_EQ(store.VIEW_NODE(1, "t").WRD(), long_text.substr(0, 255));
  EXPECT_EQ(store.stored_record(1).WRD.view(), long_text.substr(0, 255));
}

TEST_F(NodeStoreTest, BadNumbersStopWithTheirTag) {
  ItemRecord node;
  try {
    store.READ_NODE(-1, node, "checklist");
    FAIL();
  } catch (const DamagedStoreError& e) {
    EXPECT_EQ(e.WHEREAMI, "checklist");
    // The exception carries the caller's tag and the bad number, which the program's error message
    // shows.
    EXPECT_EQ(e.LIST_PTR, -1);
  }
  // A file-range number above SIZEOFTREE stops even when it was once written.
  store.SIZEOFTREE = 49600;
  store.WRITE_NODE(49600, node_with("a b", 1));
  store.SIZEOFTREE = 49599;
  EXPECT_THROW(store.READ_NODE(49600, node, "quicksort"), DamagedStoreError);
}

TEST_F(NodeStoreTest, StatisticsCountCallsNotRecords) {
  ItemRecord node;
  store.WRITE_NODE(1, node_with("a", 1));
  store.WRITE_NODE(1, node_with("a", 2));
  store.READ_NODE(1, node, "t");
  store.READ_NODE(1, node, "t");
  store.READ_NODE(1, node, "t");
  EXPECT_EQ(store.WCACHE_NODES, 2);
  EXPECT_EQ(store.RCACHE_NODES, 3);
  EXPECT_EQ(node.FREQ, 2);
}

TEST_F(NodeStoreTest, ReleaseDropsTheBlocksAndResetStartsAfresh) {
  store.WRITE_NODE(6000, node_with("b", 1));
  store.release_cache();
  EXPECT_EQ(store.CACHE_ARRAY_INDEX, 0);
  ItemRecord node;
  // Even block 0 is gone after the release, though CACHE_ARRAY_INDEX is 0; a reset must come
  // before the next use.
  EXPECT_THROW(store.READ_NODE(1, node, "t"), DamagedStoreError);
  store.reset(dir.file("tree.dvp"));
  store.READ_NODE(1, node, "t");
  EXPECT_EQ(node.FREQ, 1);
  EXPECT_EQ(store.RCACHE_NODES, 1);
  EXPECT_THROW(store.READ_NODE(6000, node, "t"), DamagedStoreError);  // its block went with the release
}

}  // namespace
}  // namespace brixtel
