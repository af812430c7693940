/*
 * Builds small sets of types and families by hand, writes their tables to a result file and
 * compares it line by line, then checks some of the range tallies. The fixture opens the result
 * file before each test; listed() and family() fill the stores, a writer prints one list, and
 * lines() closes the file and reads it back. Each row holds the padded text, the range (the number
 * of files the item occurs in), its frequencies and one count per file.
 */
#include "report/TypeFamilyLists.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ReportRun.h"

namespace brixtel {
namespace {

std::string spaces(size_t n) { return std::string(n, ' '); }

// The text column is 30 wide: the 4 letters of "TYPE" and 26 spaces.
const std::string kTypeHeader = "TYPE" + spaces(26) + "\t RANGE\t  FREQ";
const std::string kFamilyHeader = "\t RANGE\tTYFREQ\tFAFREQ";

class TypeFamilyListsTest : public ::testing::Test {
 protected:
  void SetUp() override { run.open_result(); }

  // A found type of list `list`.
  void listed(std::string_view text, int32_t list, std::vector<int32_t> per_file) {
    for (size_t f = 0; f < per_file.size(); ++f)
      if (per_file[f] > 0) run.found(text, static_cast<int32_t>(f + 1), per_file[f]);
    // Counting a text leaves it in no list, as "run away" below relies on; this field is what puts
    // it in one.
    run.ctx.store.CHANGE_NODE(run.type_node(text)).WHICH_BASE = list;
  }
  // A filed family of list `list`.
  void family(std::string_view head, int32_t list, int32_t head_freq, std::vector<int32_t> per_file) {
    // The node is filled by hand, without run.found(). The head must not be empty, since its first
    // byte picks the tree it is filed in.
    ItemRecord node;
    node.set_WRD(run.ctx.store.keep_text(head));
    node.FREQ = head_freq;
    // Families carry their list number times OFFSET, so the tests ask for list 1 as 100.
    node.WHICH_BASE = list * OFFSET;
    SparseCounts counts;
    for (size_t f = 0; f < per_file.size(); ++f) {
      // Files without the family get no entry, yet the table still prints a 0 for them.
      if (per_file[f] != 0) counts.push_back(FileCount{static_cast<int32_t>(f + 1), per_file[f]});
      node.FAM_COUNT += per_file[f];
    }
    // Raised but never lowered, so a family with fewer counts than an earlier one does not take
    // file columns away.
    run.ctx.state.G_FILENUM = std::max(run.ctx.state.G_FILENUM, static_cast<int32_t>(per_file.size()));
    run.ctx.trees.ADD_TO_FAM_LIST(run.ctx.trees.FAM_TREE_ARRAY[head[0]], node, run.ctx.trees.HEIGHT2, counts);
  }
  std::vector<std::string> lines() {
    // Closing comes before reading so that everything written is in the file; call this after the
    // last write.
    run.ctx.OUTFILE->close();
    return test::crlf_lines(run.dir.read("result.txt"));
  }
  void sort_by_freq() {
    run.ctx.settings.sortbyalpha = false;
    run.ctx.settings.sortbyfreq = true;
  }

  test::ReportRun run;
};

TEST_F(TypeFamilyListsTest, TypeTableHasHeaderItemsAndFileColumns) {
  listed("make a choice", 1, {3, 2});  // 13 characters
  listed("take part", 1, {0, 1});
  listed("pay attention", 2, {1, 0});    // another list
  run.found("run away", 1);              // in no list
  WRITE_LIST_TYPES(run.ctx, 1);
  // "make a choice" is in 2 files, 3 + 2 = 5 times, and its 13 characters take 17 spaces to reach
  // 30.
  EXPECT_EQ(lines(), (std::vector<std::string>{
                         "",
                         kTypeHeader + "\t    F1\t    F2",
                         "make a choice" + spaces(17) + "\t     2\t     5\t     3\t     2",
                         "take part" + spaces(21) + "\t     1\t     1\t     0\t     1",
                         "",
                     }));
  // The ranges of the items shown: list 2's and the unlisted type stay out.
  TALLY_RANGES(run.ctx, [](int32_t list) { return list == 1; });
  // The index is a range, not a file: "take part" occurs in one file and "make a choice" in two,
  // so each slot has one type. A count per file would give 2 for the second file.
  EXPECT_EQ(run.ctx.state.TYPE_RANGE_ARRAY[1], 1);
  EXPECT_EQ(run.ctx.state.TYPE_RANGE_ARRAY[2], 1);
  EXPECT_EQ(run.ctx.state.FAM_RANGE_ARRAY[1], 0);
}

TEST_F(TypeFamilyListsTest, TextColumnKeepsAtLeastOneSpace) {
  // Lengths on both sides of the 30-wide column: 29 is padded to 30, while 30 and 31 overrun it by
  // the one space that is still written.
  const std::string t29 = "a" + std::string(28, 'x');
  const std::string t30 = "b" + std::string(29, 'x');
  const std::string t31 = "c" + std::string(30, 'x');
  for (const std::string& text : {t29, t30, t31}) listed(text, 1, {1});
  WRITE_LIST_TYPES(run.ctx, 1);
  const std::vector<std::string> out = lines();
  ASSERT_EQ(out.size(), 6u);
  EXPECT_EQ(out[2], t29 + " \t     1\t     1\t     1");
  EXPECT_EQ(out[3], t30 + " \t     1\t     1\t     1");
  EXPECT_EQ(out[4], t31 + " \t     1\t     1\t     1");
}

TEST_F(TypeFamilyListsTest, EmptyTablesKeepTheirFrame) {
  run.found("make a choice", 1);
  WRITE_LIST_TYPES(run.ctx, 1);
  // The family header begins with a TAB and continues the current line, so the caller writes the
  // title first.
  run.ctx.OUTFILE->write("Families Found In Collo List ONE" + spaces(13));
  WRITE_LIST_FAMILIES(run.ctx, 100);
  EXPECT_EQ(lines(), (std::vector<std::string>{
                         "",
                         kTypeHeader + "\t    F1",
                         "",
                         "Families Found In Collo List ONE" + spaces(13) + kFamilyHeader + "\t    F1",
                         "",
                     }));
}

TEST_F(TypeFamilyListsTest, FamilyLinesArePaddedWiderInAlphabeticalOrder) {
  const std::string head35 = "h" + std::string(34, 'x');
  family(head35, 1, 2, {2, 1});
  family("give up", 1, 0, {0, 4});
  family("other list", 2, 1, {1, 0});
  WRITE_LIST_FAMILIES(run.ctx, 100);
  // Here the text column is 40 wide: 7 + 33 and 35 + 5. TYFREQ is the head's own count and FAFREQ
  // the sum over the files, so "give up" has 0 and 4.
  EXPECT_EQ(lines(), (std::vector<std::string>{
                         kFamilyHeader + "\t    F1\t    F2",
                         "give up" + spaces(33) + "\t     1\t     0\t     4\t     0\t     4",
                         head35 + spaces(5) + "\t     2\t     2\t     3\t     2\t     1",
                         "",
                     }));
  TALLY_RANGES(run.ctx, [](int32_t list) { return list == 100; });
  EXPECT_EQ(run.ctx.state.FAM_RANGE_ARRAY[1], 1);
  EXPECT_EQ(run.ctx.state.FAM_RANGE_ARRAY[2], 1);
  EXPECT_EQ(run.ctx.state.TYPE_RANGE_ARRAY[1], 0);
}

TEST_F(TypeFamilyListsTest, NodeOrderUsesTheNarrowFamilyColumnAndCreationOrder) {
  const std::string head35 = "h" + std::string(34, 'x');
  // Filed first, "zest" must stay first although it is later in the alphabet and less frequent
  // than the other head.
  family("zest", 1, 1, {1});
  family(head35, 1, 2, {2});
  sort_by_freq();
  WRITE_LIST_FAMILIES(run.ctx, 100);
  // The column is 30 wide in this order, so "zest" takes 26 spaces and the 35-character head just
  // the one space.
  EXPECT_EQ(lines(), (std::vector<std::string>{
                         kFamilyHeader + "\t    F1",
                         "zest" + spaces(26) + "\t     1\t     1\t     1\t     1",
                         head35 + " \t     1\t     2\t     2\t     2",
                         "",
                     }));
}

TEST_F(TypeFamilyListsTest, WithoutASortBoxTypesComeInCreationOrder) {
  listed("zoo visit", 1, {1});
  // Both the alphabet and a falling frequency would put this type first, so second place shows
  // creation order.
  listed("art show", 1, {2});
  run.ctx.settings.sortbyalpha = false;
  WRITE_LIST_TYPES(run.ctx, 1);
  const std::vector<std::string> out = lines();
  ASSERT_EQ(out.size(), 5u);
  EXPECT_EQ(out[2].substr(0, 9), "zoo visit");
  EXPECT_EQ(out[3].substr(0, 8), "art show");
}

TEST_F(TypeFamilyListsTest, BatchModeShowsOneFileColumn) {
  run.ctx.settings.BatchFiles = true;
  listed("make a choice", 1, {2});
  run.ctx.state.G_FILENUM = 3;  // the third file of a batch counts at position 1
  WRITE_LIST_TYPES(run.ctx, 1);
  // Only F1 is printed, although G_FILENUM is 3.
  EXPECT_EQ(lines(), (std::vector<std::string>{
                         "",
                         kTypeHeader + "\t    F1",
                         "make a choice" + spaces(17) + "\t     1\t     2\t     2",
                         "",
                     }));
  TALLY_RANGES(run.ctx, [](int32_t list) { return list == 1; });
  EXPECT_EQ(run.ctx.state.TYPE_RANGE_ARRAY[1], 1);
}

TEST_F(TypeFamilyListsTest, LongCountsAreWrittenInFull) {
  family("big family", 1, 1234567, {1234567});
  WRITE_LIST_FAMILIES(run.ctx, 100);
  EXPECT_EQ(lines()[1], "big family" + spaces(30) + "\t     1\t1234567\t1234567\t1234567");
}

}  // namespace
}  // namespace brixtel
