/*
 * Tests of the balanced binary trees that hold item and family records by first letter, over a
 * store of numbered records. Texts go in through add(), which files them in the tree of their
 * first byte; the tests then read records back by number and look at order, balance, counts and
 * the store's access counters. check() works the heights out again from the links, so a wrong link
 * or balance shows wherever it lies. Two random tests hold the trees against a std::map, with
 * fixed seeds so that a failure repeats.
 */
#include "store/ItemTrees.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "FakeHost.h"
#include "StoreCounts.h"
#include "TempDir.h"

namespace brixtel {
namespace {

class ItemTreesTest : public ::testing::Test {
 protected:
  // Record numbers start afresh for each test: the first record filed is number 1, which several
  // tests read directly.
  void SetUp() override {
    store.reset(dir.file("tree.dvp"));
    trees.reset();
  }

  // The text must not be empty, since its first byte picks the tree. HEIGHT1 keeps its value after
  // the call, so a test can see whether the last insertion made the tree higher.
  void add(std::string_view text, int32_t slot = 1) {
    trees.ADD_TO_WRD_LIST(trees.TYPE_TREE_ARRAY[text[0]], text, trees.HEIGHT1, NOT_BASE_WRD, slot);
  }
  // The store counts this as a read, so a test of access counts has to allow for its own calls.
  ItemRecord node(int32_t n) {
    ItemRecord out;
    store.READ_NODE(n, out, "test");
    return out;
  }
  // Height of a subtree, checking order and balance on the way.
  int check(int32_t p, std::string_view low, std::string_view high) {
    // -1 is the empty link, of height 0. An empty low or high means no bound on that side.
    if (p == -1) return 0;
    const ItemRecord n = node(p);
    EXPECT_TRUE(low.empty() || n.WRD() > low);
    EXPECT_TRUE(high.empty() || n.WRD() < high);
    const int left = check(n.LEFTPTR, low, n.WRD());
    const int right = check(n.RIGHTPTR, n.WRD(), high);
    // BAL is the right height minus the left: 2 on the left and 1 on the right must give -1.
    EXPECT_EQ(n.BAL, right - left) << n.WRD();
    return 1 + std::max(left, right);
  }

  // The order matters: log is built from host and outfile, trees from store, counters and log.
  // Members go in reverse order, so dir outlives the store whose file lies in it.
  test::TempDir dir;
  test::FakeHost host;
  std::optional<TextWriter> outfile;
  MessageLog log{host, outfile};
  NodeStore store;
  COUNTERS_REC counters;
  ItemTrees trees{store, counters, log};
};

TEST_F(ItemTreesTest, FirstInsertIntoALetterCreatesTheRoot) {
  add("make a decision", 2);
  EXPECT_EQ(trees.TYPE_TREE_ARRAY['m'], 1);
  EXPECT_TRUE(trees.HEIGHT1);
  const ItemRecord n = node(1);
  EXPECT_EQ(n.FREQ, 1);
  EXPECT_EQ(test::file_count(store, n, 2), 1);
  EXPECT_EQ(n.WHICH_BASE, NOT_BASE_WRD);
  // One write for the new record, no read.
  EXPECT_EQ(store.WCACHE_NODES, 1);
  EXPECT_EQ(store.RCACHE_NODES, 1);  // the read of node() above
}

TEST_F(ItemTreesTest, RepeatsCountInTheirFileSlot) {
  add("take part", 2);
  add("take part", 2);
  add("take part", 1);
  const ItemRecord n = node(1);
  EXPECT_EQ(n.FREQ, 3);
  EXPECT_EQ(test::file_count(store, n, 2), 2);
  EXPECT_EQ(test::file_count(store, n, 1), 1);
  EXPECT_EQ(test::file_count(store, n, 3), 0);
  EXPECT_EQ(counters.EXCEPTION_UNIQUE, 1);
  EXPECT_EQ(counters.WRDS_IN_TREE, 1);
  EXPECT_FALSE(trees.HEIGHT1);
  // Three adds of one step each, at the root.
  EXPECT_EQ(trees.DEPTH, 3);
}

TEST_F(ItemTreesTest, SingleRotationMakesTheMiddleTheRoot) {
  add("ab");
  add("ac");
  add("ad");
  // Ascending texts lean to the right: ab would have nothing on its left and a height of 2 on its
  // right, so ac is turned up.
  const int32_t root = trees.TYPE_TREE_ARRAY['a'];
  // This read and the two below it are the 3 taken off RCACHE_NODES.
  const ItemRecord r = node(root);
  EXPECT_EQ(r.WRD(), "ac");
  EXPECT_EQ(r.BAL, 0);
  EXPECT_EQ(node(r.LEFTPTR).WRD(), "ab");
  EXPECT_EQ(node(r.RIGHTPTR).WRD(), "ad");
  // Access counts of the exact sequence: inserts 1 (0r,1w), 2 (1r,2w+1w),
  // 3 (ab: 1r, ac: 1r, ad: 1w; ac: 1w + 1w; ab: 1w, rotation 1r + 2w, reread 1r + 1w).
  EXPECT_EQ(store.RCACHE_NODES - 3, 5);
  // node() writes nothing, so nothing is taken off here: 1 + 3 + 7 writes for the three inserts.
  EXPECT_EQ(store.WCACHE_NODES, 11);
}

TEST_F(ItemTreesTest, DoubleRotationLeavesAllBalanced) {
  // ac falls to the right of ab, itself left of ad. One turn cannot balance that; ac has to rise
  // past both.
  add("ad");
  add("ab");
  add("ac");
  const ItemRecord r = node(trees.TYPE_TREE_ARRAY['a']);
  EXPECT_EQ(r.WRD(), "ac");
  EXPECT_EQ(r.BAL, 0);
  EXPECT_EQ(node(r.LEFTPTR).BAL, 0);
  EXPECT_EQ(node(r.RIGHTPTR).BAL, 0);
}

TEST_F(ItemTreesTest, PrefixesSortFirstAndBlanksBeforeLetters) {
  add("taken");
  add("take a");
  add("take");
  std::vector<std::string> in_order;
  std::function<void(int32_t)> walk = [&](int32_t p) {
    if (p == -1) return;
    const ItemRecord n = node(p);
    walk(n.LEFTPTR);
    in_order.emplace_back(n.WRD());
    walk(n.RIGHTPTR);
  };
  walk(trees.TYPE_TREE_ARRAY['t']);
  EXPECT_EQ(in_order, (std::vector<std::string>{"take", "take a", "taken"}));
}

TEST_F(ItemTreesTest, RandomInsertsMatchAMapAndStayBalanced) {
  std::mt19937 rng(7);
  std::map<std::string, int> model;
  for (int i = 0; i < 3000; ++i) {
    std::string text = "a";
    // One to three letters out of six after the a give at most 6 + 36 + 216 = 258 texts, so most
    // of the 3,000 adds are repeats.
    const int len = 1 + static_cast<int>(rng() % 3);
    for (int k = 0; k < len; ++k) text.push_back(static_cast<char>('a' + rng() % 6));
    ++model[text];
    add(text);
  }
  check(trees.TYPE_TREE_ARRAY['a'], "", "");
  for (const auto& [text, freq] : model) EXPECT_EQ(trees.FIND_WORD(trees.TYPE_TREE_ARRAY['a'], text), freq);
  EXPECT_EQ(store.SIZEOFTREE, static_cast<int32_t>(model.size()));
  EXPECT_EQ(trees.FIND_WORD(trees.TYPE_TREE_ARRAY['a'], "absent"), 0);
}

// A repeat costs a read and a write of every record from its tree's root to
// it, counted by each record's number, and one insertion step each. Repeats
// are taken without a walk when remembered; this checks them against the
// tree as it stands, while insertions rotate subtrees, families are filed
// between them and records lie on both sides of MAX_CACHE.
TEST_F(ItemTreesTest, RepeatsCountTheWalkToTheirRecordAsTheTreeStandsNow) {
  // A path over records 12, 75 and 40 then counts 2 in RCACHE_NODES and WCACHE_NODES, and 1 in
  // READ_NODES and WRITE_NODES.
  store.MAX_CACHE = 60;
  std::mt19937 rng(3);
  std::map<std::string, int> model;
  int repeats = 0;
  for (int i = 0; i < 4000; ++i) {
    std::string text(1, "abc"[rng() % 3]);
    const int len = 1 + static_cast<int>(rng() % 2);
    for (int k = 0; k < len; ++k) text.push_back(static_cast<char>('a' + rng() % 7));
    if (rng() % 50 == 0) {
      // Families take their numbers from the same store as the items. The i in the text makes each
      // head new, so none is refused.
      ItemRecord fam;
      fam.set_WRD(store.keep_text("f" + std::to_string(i)));
      trees.ADD_TO_FAM_LIST(trees.FAM_TREE_ARRAY['f'], fam, trees.HEIGHT2);
    }
    const auto known = model.find(text);
    if (known == model.end()) {
      add(text, 1 + i / 1000);
      model.emplace(text, 1);
      continue;
    }
    ++repeats;
    int64_t cache_nodes = 0;
    int64_t file_nodes = 0;
    // The model says the text is filed, so the walk needs no test for -1. The counters are noted
    // after it, so it cannot change the differences.
    for (int32_t p = trees.TYPE_TREE_ARRAY[text[0]];;) {
      ++(p > store.MAX_CACHE ? file_nodes : cache_nodes);
      const ItemRecord& here = store.held_record(p);
      if (here.WRD() == text) break;
      p = here.WRD() > text ? here.LEFTPTR : here.RIGHTPTR;
    }
    const int64_t rcache = store.RCACHE_NODES, wcache = store.WCACHE_NODES;
    const int64_t reads = store.READ_NODES, writes = store.WRITE_NODES;
    const int32_t depth = trees.DEPTH;
    add(text, 1 + i / 1000);
    ++known->second;
    ASSERT_EQ(store.RCACHE_NODES - rcache, cache_nodes) << i << " " << text;
    ASSERT_EQ(store.WCACHE_NODES - wcache, cache_nodes) << i << " " << text;
    ASSERT_EQ(store.READ_NODES - reads, file_nodes) << i << " " << text;
    ASSERT_EQ(store.WRITE_NODES - writes, file_nodes) << i << " " << text;
    ASSERT_EQ(trees.DEPTH - depth, cache_nodes + file_nodes) << i << " " << text;
    ASSERT_FALSE(trees.HEIGHT1);
  }
  // There are at most 3 * (7 + 49) = 168 different texts, so at least 3,832 of the 4,000 rounds
  // are repeats.
  EXPECT_GT(repeats, 3000);
  EXPECT_GT(store.SIZEOFTREE, store.MAX_CACHE);
  for (const char letter : {'a', 'b', 'c'}) check(trees.TYPE_TREE_ARRAY[letter], "", "");
  for (const auto& [text, freq] : model) EXPECT_EQ(trees.FIND_WORD(trees.TYPE_TREE_ARRAY[text[0]], text), freq);
}

// Records compare by their first eight bytes first: that must give byte
// order for every pair, as the trees and the sort rely on it.
TEST(ItemRecordTest, ComparingByTheHeadKeepsByteOrder) {
  using namespace std::string_view_literals;
  // The texts include pairs alike in their first eight bytes, texts shorter than eight, and bytes
  // from 0x80 up, which must sort as unsigned. "a" and "a\0" differ by a zero byte alone, so their
  // lengths have to decide.
  const std::vector<std::string_view> texts = {
      ""sv,          "a"sv,         "a\x80"sv,    "a "sv,        "a\0"sv,      "ab"sv,        "abcdefg"sv,   "abcdefgh"sv,
      "abcdefgh "sv, "abcdefgha"sv, "abcdefghb"sv, "abcdefgi"sv,  "b"sv,         "\x7f"sv,     "\x80"sv,
      "\xc3\xa9t\xc3\xa9"sv,      "\xff\xff\xff\xff\xff\xff\xff\xff\x01"sv, "zzzzzzzz"sv};
  for (const std::string_view a : texts) {
    ItemRecord record;
    record.set_WRD(a);
    for (const std::string_view b : texts) {
      const int expected = a.compare(b);
      const int got = record.compare_WRD(b, text_head(b));
      EXPECT_EQ(got < 0, expected < 0) << testing::PrintToString(a) << " " << testing::PrintToString(b);
      EXPECT_EQ(got == 0, expected == 0) << testing::PrintToString(a) << " " << testing::PrintToString(b);
    }
  }
}

TEST_F(ItemTreesTest, SecondFamilyWithTheSameHeadIsRefused) {
  ItemRecord fam;
  fam.set_WRD(store.keep_text("make a decision"));
  fam.FREQ = 2;
  fam.FAM_COUNT = 5;
  fam.WHICH_BASE = 100;
  trees.ADD_TO_FAM_LIST(trees.FAM_TREE_ARRAY['m'], fam, trees.HEIGHT2);
  // The refused record changes nothing: FAM_COUNT stays 5 and FREQ 2, not doubled.
  trees.ADD_TO_FAM_LIST(trees.FAM_TREE_ARRAY['m'], fam, trees.HEIGHT2);
  EXPECT_FALSE(trees.HEIGHT2);
  EXPECT_EQ(store.SIZEOFTREE, 1);
  EXPECT_EQ(host.pane, (std::vector<std::string>{"ERROR Serious Error in Add to Fam List!", " "}));
  EXPECT_EQ(trees.FIND_FAM_WORD(trees.FAM_TREE_ARRAY['m'], "make a decision"), 5);
  EXPECT_EQ(trees.FIND_FAM_COLLO(trees.FAM_TREE_ARRAY['m'], "make a decision"), 2);
}

TEST_F(ItemTreesTest, CheckWordListReportsAbsentAndClaimed) {
  add("look up");
  // Set to the opposite of the expected answer before each call, so the check fails if the call
  // leaves it alone.
  bool bad = true;
  ItemTrees::Found found = trees.CHECK_WRD_LIST(trees.TYPE_TREE_ARRAY['l'], "look out", bad);
  EXPECT_FALSE(bad);
  EXPECT_EQ(found.node, -1);

  ItemRecord claimed = node(1);
  claimed.WHICH_BASE = 2;
  store.WRITE_NODE(1, claimed);
  bad = false;
  found = trees.CHECK_WRD_LIST(trees.TYPE_TREE_ARRAY['l'], "look up", bad);
  EXPECT_TRUE(bad);
  EXPECT_EQ(found.node, 1);
  EXPECT_EQ(found.WHICH_BASE, 2);
}

}  // namespace
}  // namespace brixtel
