/*
 * Runs small base lists through a find, load, update and commit cycle and compares the rewritten
 * files byte for byte. A test writes its list, hands update the finds a scan would have made, and
 * reads the file back, so a second update in the same test starts from the numbers the first one
 * wrote. Lists go in with LF line ends and come out with CRLF, which also tells a rewritten list
 * from an untouched one.
 */
#include "baselists/UpdateBaseLists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReportRun.h"
#include "baselists/LoadBaseLists.h"

namespace brixtel {
namespace {

struct Found {
  const char* text;
  int32_t times;
};

class UpdateBaseListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One list is enough for most tests; those that write list 2 or 4 raise this before they call
    // update.
    run.ctx.G_BASEWRDMAX = 1;
    run.ctx.settings.Udate_Basewords = true;
  }

  // One run over a single input file: the scan's finds, loading, update.
  void update(const std::vector<Found>& found, bool zero = false) {
    // Set on each call, so that a zeroing run does not leave the switch on for the next update of
    // the same test.
    run.ctx.settings.Zero_base = zero;
    run.start();
    for (const Found& f : found) run.found(f.text, 1, f.times);
    // With lists 1 to 3 off nothing is loaded, yet the update below still has to run.
    if (run.ctx.state.FLAGS.BASELISTS) READBASELISTS(run.ctx);
    UPDATEBASELISTS(run.ctx);
    // The lists are read back only after this commit, and by then no .tmp file may be left beside
    // them.
    commit_list_updates(run.ctx);
  }

  test::ReportRun run;
};

// The first run gives 0 + 5 and 0 + 2, total 7; the second adds the same again, 10 and 4, total
// 14. Zeroing drops the old numbers, so the third is back at 5, 2 and 7.
TEST_F(UpdateBaseListsTest, CountsAddUpOverRunsOrReplaceWithZero) {
  run.write_list(1, "make a decision\t0\n\tmade a decision\t0\n");
  const std::vector<Found> found{{"make a decision", 5}, {"made a decision", 2}};
  update(found);
  EXPECT_EQ(run.read_list(1), "7\tmake a decision 5\r\n\t\tmade a decision 2\r\n");
  update(found);
  EXPECT_EQ(run.read_list(1), "14\tmake a decision 10\r\n\t\tmade a decision 4\r\n");
  update(found, true);
  EXPECT_EQ(run.read_list(1), "7\tmake a decision 5\r\n\t\tmade a decision 2\r\n");
  EXPECT_EQ(run.pane_lines_with("Updating"),
            std::vector<std::string>(3, "  Updating: " + run.dir.path() + "Basecollo1.txt"));
  EXPECT_FALSE(run.dir.exists("Basecollo1.tmp"));
}

// The stored total 9 is not the sum of 4 and 3, and it stays 9: a total is not recomputed from its
// lines. "run away" is in no list, so the run has a find but none for this family.
TEST_F(UpdateBaseListsTest, AFamilyThatDidNotOccurKeepsItsNumbersUnlessZeroed) {
  run.write_list(1, "9\tfall asleep 4\n\t\tfell asleep 3\n");
  update({{"run away", 1}});
  EXPECT_EQ(run.read_list(1), "9\tfall asleep 4\r\n\t\tfell asleep 3\r\n");
  update({{"run away", 1}}, true);
  EXPECT_EQ(run.read_list(1), "0\tfall asleep 0\r\n\t\tfell asleep 0\r\n");
}

// Only a number set off at the end is a count: "Top 10" with 3 after a TAB keeps its 10, while the
// 5 of "abc5" belongs to the word and the count is 0. The case with a NUL gives its length, as a
// string made from the bare literal would end there.
TEST_F(UpdateBaseListsTest, LinesAreRewrittenInTheListForm) {
  struct Case {
    std::string line;
    std::string written;  // nothing when empty
  };
  // No text is lost: comments, indented ones too, and lines without a
  // collocation stay as they were written, case included; a number inside
  // the text stays with it.
  const Case cases[] = {
      {"# Comment Line", "# Comment Line"},
      {"\t# indented comment", "\t# indented comment"},
      {"\t#", "\t#"},
      {"\t\t# merged tabs", "\t\t# merged tabs"},
      {"   ", ""},
      {"2024", "2024"},
      {"*starred member\t3", "\t\tstarred member 3"},
      {"\tTop 10\t3", "\t\tTop 10 3"},
      {"\tabc5", "\t\tabc5 0"},
      {"Café Culture 3", "0\tCafé Culture 3"},
      {"don\xE2\x80\x99t know\t1", "0\tdon\xE2\x80\x99t know 1"},
      {std::string("na\0ve approach 2", 16), std::string("0\tna\0ve approach 2", 18)},
      {"  spaced member\t2", "\t\t  spaced member 2"},
      // A head keeps its family total, also after two TABs as loading reads them.
      {"12\t\thead after two tabs 4", "12\thead after two tabs 4"},
      {"99999999999\tbig total 1", "99999999999\tbig total 1"},
  };
  // Gives the member lines below a head to belong to.
  std::string list = "first head\n";
  std::string expected = "0\tfirst head 0\r\n";
  for (const Case& c : cases) {
    list += c.line + "\n";
    if (!c.written.empty()) expected += c.written + "\r\n";
  }
  run.write_list(1, list);
  update({});
  EXPECT_EQ(run.read_list(1), expected);
  // The bad count of "abc5" is reported by the loading and again by the update.
  EXPECT_EQ(run.pane_lines_with("bad count").size(), 2u);
}

TEST_F(UpdateBaseListsTest, OnlyTheCountsChangeInAGermanList) {
  // Unicode text: lines are compared lower-cased and in NFC, and written back
  // as the user wrote them, a decomposed "a" + U+0308 too.
  run.ctx.settings.text.unicode = true;
  // Takes settings.text, so the Unicode switch above has to be set first.
  CUSTOMISELETTERS(run.ctx.G_VALID_CHARS, run.ctx.G_ROOT, Dialect::k64, run.ctx.settings.text);
  run.write_list(1,
                 "# Eigennamen und Wendungen (Entwurf)\n"
                 "Erich K\u00e4stner\t2\n"
                 "\tErich Ka\u0308stners\n"
                 "Zur Sache kommen\n"
                 "\t# Beispiel: Kommen wir ZUR SACHE\n");
  // The head's count grows from 2 to 5, but its line had no family total, so that starts at 0 and
  // becomes 3 + 1 = 4.
  update({{"erich k\u00e4stner", 3}, {"erich k\u00e4stners", 1}, {"zur sache kommen", 1}});
  EXPECT_EQ(run.read_list(1),
            "# Eigennamen und Wendungen (Entwurf)\r\n"
            "4\tErich K\u00e4stner 5\r\n"
            "\t\tErich Ka\u0308stners 1\r\n"
            "1\tZur Sache kommen 1\r\n"
            "\t# Beispiel: Kommen wir ZUR SACHE\r\n");
}

// If the three bytes of the mark counted as text, the line would not begin with "#" and would be
// taken for a head. The mark is not written back.
TEST_F(UpdateBaseListsTest, AByteOrderMarkLeavesTheFirstLineAComment) {
  run.write_list(1, "\xEF\xBB\xBF# My List\ntake part\n");
  update({{"take part", 2}});
  EXPECT_EQ(run.read_list(1), "# My List\r\n2\ttake part 2\r\n");
}

// In list 2 the member rises from 1 to 4 while its family total stays 0: the three finds count for
// the family in list 1 only.
TEST_F(UpdateBaseListsTest, AMemberClaimedElsewhereStillGetsItsFrequency) {
  run.ctx.G_BASEWRDMAX = 2;
  run.write_list(1, "get up\n\tgot up\n");
  run.write_list(2, "rise\n\tgot up 1\n");
  update({{"got up", 3}});
  EXPECT_EQ(run.read_list(1), "3\tget up 0\r\n\t\tgot up 3\r\n");
  EXPECT_EQ(run.read_list(2), "0\trise 0\r\n\t\tgot up 4\r\n");
}

// The total gains just the finds, 2147483647 + 9 + 1 = 2147483657, past the 32-bit range. The
// member already holds the largest 64-bit value, so one more find leaves it there.
TEST_F(UpdateBaseListsTest, CountsAre64BitAndSumsAboveTheLargestAreCapped) {
  run.write_list(1, "2147483647\tkeep going 2147483640\n\tkept going 9223372036854775807\n");
  update({{"keep going", 9}, {"kept going", 1}});
  EXPECT_EQ(run.read_list(1), "2147483657\tkeep going 2147483649\r\n\t\tkept going 9223372036854775807\r\n");
}

// The pane names the list by its usual spelling, but the file on disk keeps its own, and no second
// file in the other spelling may appear.
TEST_F(UpdateBaseListsTest, TheListKeepsTheCaseOfItsFileName) {
  run.dir.write("BASECOLLO1.TXT", "Take Part\n");
  update({{"take part", 2}});
  EXPECT_EQ(run.dir.read("BASECOLLO1.TXT"), "2\tTake Part 2\r\n");
  EXPECT_EQ(run.dir.spellings("Basecollo1.txt"), std::vector<std::string>{"BASECOLLO1.TXT"});
  EXPECT_FALSE(run.dir.exists("BASECOLLO1.tmp"));
  EXPECT_EQ(run.pane_lines_with("Updating"),
            (std::vector<std::string>{"  Updating: " + run.dir.path() + "Basecollo1.txt"}));
}

// The head's count and the total come from the families, so 2 and 5 stay in spite of three finds;
// the member's count comes from the types and goes from 1 to 2. List 1 still ends in a bare LF, so
// it was not rewritten.
TEST_F(UpdateBaseListsTest, WithListsOneToThreeOffOnlyListsFromFourAreRewritten) {
  run.ctx.G_BASEWRDMAX = 4;
  run.ctx.settings.Basewrd1_on = run.ctx.settings.Basewrd2_on = run.ctx.settings.Basewrd3_on = false;
  run.write_list(1, "take part\n");
  run.write_list(4, "5\ttake part 2\n\ttook part 1\n");
  update({{"take part", 3}, {"took part", 1}});
  // Nothing was loaded: the family trees are empty, the type trees are not.
  EXPECT_EQ(run.read_list(4), "5\ttake part 2\r\n\t\ttook part 2\r\n");
  EXPECT_EQ(run.read_list(1), "take part\n");
}

}  // namespace
}  // namespace brixtel
