/*
 * Checks the node store, which keeps low node numbers in memory blocks and writes higher ones to a
 * file of fixed-size records. Blocks hold 5499 nodes and there are nine of them, so nodes 0 to
 * 49490 are cached and 49491 is the first in the file. reset() has to come before any use, and
 * SIZEOFTREE has to cover a file node before it is read. The call counters tell a test which of
 * the two ways a node took.
 */
#include "store/NodeStore.h"

#include <gtest/gtest.h>

#include "TempDir.h"

namespace brixtel {
namespace {

class NodeStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { store.reset(dir.file("tree.dvp")); }

  // COUNTS[256] is the last slot of the array, so its 7 shows that a record was kept in full
  // length.
  NODE_TYPE node_with(std::string_view text, int32_t freq) {
    NODE_TYPE node;
    node.WRD = text;
    node.FREQ = freq;
    node.COUNTS[1] = freq;
    node.COUNTS[256] = 7;
    return node;
  }

  // Declared before the store and so destroyed after it, since the store's file lies in this
  // folder.
  test::TempDir dir;
  NodeStore store;
};

// 5498 is the last node of block 0, which reset() has already filled; nothing was written to it.
TEST_F(NodeStoreTest, BlockZeroHoldsTheBlankRecordAfterReset) {
  NODE_TYPE node;
  store.READ_NODE(5498, node, "test");
  EXPECT_EQ(node.INDEX, -1);
  EXPECT_EQ(node.FREQ, 1);
  EXPECT_TRUE(node.WRD.empty());
  EXPECT_EQ(store.RCACHE_NODES, 1);
}

TEST_F(NodeStoreTest, CacheBlocksAreAllocatedOnFirstWriteAtDivisor5499) {
  NODE_TYPE node;
  store.WRITE_NODE(5498, node_with("a b", 2));
  EXPECT_EQ(store.CACHE_ARRAY_INDEX, 0);
  EXPECT_THROW(store.READ_NODE(5499, node, "t"), DamagedStoreError);  // block 1 not yet there
  store.WRITE_NODE(5499, node_with("c d", 3));
  EXPECT_EQ(store.CACHE_ARRAY_INDEX, 1);
  // Eight steps, 5500 to 43993, touch blocks 1 to 8 once each. Node 49490 is then the last slot of
  // block 8 (9 * 5499 - 1), so it needs no new block and no file write.
  for (int32_t n = 5500; n <= 49490; n += 5499) store.WRITE_NODE(n, node_with("x", 1));
  EXPECT_EQ(store.CACHE_ARRAY_INDEX, 8);
  store.WRITE_NODE(49490, node_with("last cache", 4));
  EXPECT_EQ(store.WRITE_NODES, 0);
  store.READ_NODE(49490, node, "t");
  EXPECT_EQ(node.WRD.view(), "last cache");
  EXPECT_EQ(node.INDEX, 49490);
}

// The record number is the node number less 49490, so node 49491 is record 1 and starts at byte
// 1312, behind a record 0 of zeros. Numbers are stored with the low byte first, and COUNTS[i] lies
// at 276 + 4 * i.
TEST_F(NodeStoreTest, NodesBeyondTheCacheGoToFileRecords) {
  store.SIZEOFTREE = 49491;
  NODE_TYPE in = node_with("make a decision", 12);
  in.INDEX = 3;  // stamped over by the store
  in.BAL = -1;
  in.LEFTPTR = 17;
  store.WRITE_NODE(49491, in);
  EXPECT_EQ(store.WRITE_NODES, 1);
  EXPECT_EQ(store.WCACHE_NODES, 0);
  // Closed first, so that the whole record is on disk when the test reads the file by itself.
  store.close_file();

  test::TempDir& d = dir;
  const std::string bytes = d.read("tree.dvp");
  ASSERT_EQ(bytes.size(), 2624u);
  EXPECT_EQ(bytes.substr(0, 1312), std::string(1312, '\0'));
  const auto at = [&](size_t i) { return static_cast<unsigned char>(bytes[1312 + i]); };
  EXPECT_EQ(at(0) | at(1) << 8 | at(2) << 16 | at(3) << 24, 49491);  // INDEX
  EXPECT_EQ(at(4), 0xFF);                                             // BAL -1
  EXPECT_EQ(at(5), 15);                                               // length of WRD
  EXPECT_EQ(bytes.substr(1312 + 6, 15), "make a decision");
  EXPECT_EQ(at(268), 12);                 // FREQ
  EXPECT_EQ(at(280), 12);                 // COUNTS[1]
  EXPECT_EQ(at(280 + 4 * 255), 7);        // COUNTS[256]
  EXPECT_EQ(at(1304), 17);                // LEFTPTR
  EXPECT_EQ(at(1308) & at(1311), 0xFF);   // RIGHTPTR -1
}

TEST_F(NodeStoreTest, FileRecordsReadBackAsWritten) {
  store.SIZEOFTREE = 49495;
  store.WRITE_NODE(49495, node_with("take part", 9));
  NODE_TYPE out;
  store.READ_NODE(49495, out, "t");
  EXPECT_EQ(out.INDEX, 49495);
  EXPECT_EQ(out.WRD.view(), "take part");
  EXPECT_EQ(out.FREQ, 9);
  EXPECT_EQ(out.COUNTS[256], 7);
  EXPECT_EQ(store.READ_NODES, 1);
}

// The tag passed to READ_NODE and the bad number travel in the exception, from which the program
// builds its error line.
TEST_F(NodeStoreTest, BadNumbersStopWithTheirTag) {
  NODE_TYPE node;
  try {
    store.READ_NODE(-1, node, "checklist");
    FAIL();
  } catch (const DamagedStoreError& e) {
    EXPECT_EQ(e.WHEREAMI, "checklist");
    EXPECT_EQ(e.LIST_PTR, -1);
  }
  // A file-range number above SIZEOFTREE stops even when it was once written.
  store.SIZEOFTREE = 49600;
  store.WRITE_NODE(49600, node_with("a b", 1));
  store.SIZEOFTREE = 49599;
  EXPECT_THROW(store.READ_NODE(49600, node, "quicksort"), DamagedStoreError);
}

TEST_F(NodeStoreTest, StatisticsCountCallsNotRecords) {
  NODE_TYPE node;
  store.WRITE_NODE(1, node_with("a", 1));
  store.WRITE_NODE(1, node_with("a", 2));
  store.READ_NODE(1, node, "t");
  store.READ_NODE(1, node, "t");
  store.READ_NODE(1, node, "t");
  EXPECT_EQ(store.WCACHE_NODES, 2);
  EXPECT_EQ(store.RCACHE_NODES, 3);
  EXPECT_EQ(node.FREQ, 2);
}

// Even block 0 is gone after release_cache(), so node 1 cannot be read until reset() has put the
// blank record back.
TEST_F(NodeStoreTest, ReleaseDropsTheBlocksAndResetStartsAfresh) {
  store.WRITE_NODE(6000, node_with("b", 1));
  store.release_cache();
  EXPECT_EQ(store.CACHE_ARRAY_INDEX, 0);
  NODE_TYPE node;
  EXPECT_THROW(store.READ_NODE(1, node, "t"), DamagedStoreError);
  store.reset(dir.file("tree.dvp"));
  store.READ_NODE(1, node, "t");
  EXPECT_EQ(node.INDEX, -1);
  EXPECT_EQ(store.RCACHE_NODES, 1);
}

}  // namespace
}  // namespace brixtel
