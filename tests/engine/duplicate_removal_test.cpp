/*
 * Checks CLEANCOLLOCATIONS, which reads the active lists in order and splits their lines between
 * two files: the first appearance of a collocation goes to BaseCollo_new.txt, a repetition to
 * BaseCollo_dup.txt; BaseCollo_org.txt gets the lines as read. A test writes its lists to root/,
 * the command writes to work/, and the outputs, the pane and the list flags in ctx are compared.
 * When a run fails or is stopped, an output of an earlier run must still be there.
 */
#include "tools/DuplicateRemoval.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "TempDir.h"
#include "io/IoError.h"

namespace brixtel {
namespace {

struct ListFile {
  std::string name;
  std::string text;
};

struct DedupeCase {
  const char* name;
  std::vector<ListFile> lists;
  int32_t lists_in_use;
  bool list2_on;
  std::string new_text;
  std::string dup_text;
  // The number of lines in dup_text, members included.
  int removed;
  // Members of a repeated head that were new and joined the family kept; at 0 the log leaves this
  // part out.
  int merged_members = 0;
};

void PrintTo(const DedupeCase& c, std::ostream* os) { *os << c.name; }

class DuplicateRemovalTest : public ::testing::TestWithParam<DedupeCase> {
 protected:
  // The lists live in root/, the three outputs go to work/.
  void run(const std::vector<ListFile>& lists, int32_t lists_in_use = 3) {
    std::filesystem::create_directories(dir.file("work"));
    for (const ListFile& list : lists) dir.write("root/" + list.name, list.text);
    ctx.G_BASEWRDMAX = lists_in_use;
    CLEANCOLLOCATIONS(ctx);
  }
  std::string output(const std::string& name) const { return dir.read("work/" + name); }
  // One string, not two: the command adds its closing text to the line it opened with, which is
  // why a failed run leaves the opening text alone in the pane.
  static std::string log_line(int removed, int merged_members = 0) {
    return " start remove duplicate collocations::: total removed collocations:::" + std::to_string(removed) +
           (merged_members > 0 ? " members of a repeated head added to the family kept:::" +
                                     std::to_string(merged_members)
                               : "") +
           " Finish remove duplicate collocations:::";
  }

  test::TempDir dir;
  test::FakeHost host;
  RunContext ctx{host, dir.file("root/"), dir.file("work/")};
};

TEST_P(DuplicateRemovalTest, WritesKeptAndRepeatedLines) {
  const DedupeCase& c = GetParam();
  ctx.settings.Basewrd2_on = c.list2_on;
  run(c.lists, c.lists_in_use);
  EXPECT_EQ(output("BaseCollo_new.txt"), c.new_text);
  EXPECT_EQ(output("BaseCollo_dup.txt"), c.dup_text);
  EXPECT_EQ(host.pane, std::vector<std::string>{log_line(c.removed, c.merged_members)});
  // Says something just for the rows with list 2 off: its flag must not be set then.
  EXPECT_FALSE(ctx.state.FLAGS.BASETWO && !c.list2_on);
}

// In RepeatedHeadsMembersJoinTheFamilyKept the second make a decision brings three members: made
// is known and goes to the repeated lines, making and makes join the first family. The making
// under have fun comes later and so is a repetition too: three lines removed, two merged.
// FirstAsAMemberTheFamilyOfThatMember does the same when the kept line is itself a member: rose
// and risen go under get up. The spacing is compared byte for byte: a member without a count is
// written with three tabs and a 0, one with a count with two tabs.
const DedupeCase kCases[] = {
    {"OutputForms",
     {{"Basecollo1.txt",
       "make a decision 5\r\n\tmade a decision 3\r\n12\ttake part 5\r\n\ttake a part\r\n# note\r\nabc5\n"
       "12\r\nbig 99999999999\r\nfall -3\r\nrise +7\r\n"}},
     1, true,
     "0\tmake a decision 5\r\n\t\tmade a decision 3\r\n12\t\ttake part 5\r\n\t\t\ttake a part 0\r\n"
     "0\t# note 0\r\n0\tabc5 0\r\n12\t 12\r\n0\tbig 99999999999\r\n0\tfall  -3\r\n0\trise  7\r\n",
     "", 0},
    {"RepeatedHeadsMembersJoinTheFamilyKept",
     {{"Basecollo1.txt", "make a decision 5\n\tmade a decision 3\ntake part 1\n"},
      {"BaseCollo2.txt",
       "make a decision 2\n\tmaking a decision 1\n\tmade a decision 4\n\tmakes a decision 2\nhave fun 1\n"
       "\tmaking a decision 1\n"}},
     2, true,
     "0\tmake a decision 5\r\n\t\tmade a decision 3\r\n\t\tmaking a decision 1\r\n\t\tmakes a decision 2\r\n"
     "0\ttake part 1\r\n0\thave fun 1\r\n",
     "0\tmake a decision 2\r\n\t\tmade a decision 4\r\n\t\tmaking a decision 1\r\n", 3, 2},
    {"AloneFirstThenHeadingAFamily",
     {{"Basecollo1.txt", "carry out\npoint out\n"},
      {"Basecollo2.txt", "carry out\n\tcarried out\n\tcarrying out\nas a result\n"}},
     2, true, "0\tcarry out 0\r\n\t\t\tcarried out 0\r\n\t\t\tcarrying out 0\r\n0\tpoint out 0\r\n0\tas a result 0\r\n",
     "0\tcarry out 0\r\n", 1, 2},
    {"FirstAsAMemberTheFamilyOfThatMember",
     {{"Basecollo1.txt", "get up\n\trise\n"}, {"Basecollo2.txt", "rise\n\trose\n\trisen\n"}},
     2, true, "0\tget up 0\r\n\t\t\trise 0\r\n\t\t\trose 0\r\n\t\t\trisen 0\r\n", "0\trise 0\r\n", 1, 2},
    {"RepeatedMemberIsJudgedOnItsOwn",
     {{"Basecollo1.txt", "take part 2\n"}, {"Basecollo2.txt", "have fun 1\n\ttake part 3\n\thad fun 4\n"}},
     2, true, "0\ttake part 2\r\n0\thave fun 1\r\n\t\thad fun 4\r\n", "\t\ttake part 3\r\n", 1},
    // Lines are the same collocation when a run reads the same words in
    // them: letter case, blanks, a hyphen and the count do not part them.
    {"KeysAreTheWordsARunReads",
     {{"Basecollo1.txt", "Make a decision 1\nmake a decision 2\nmake  a decision 3\n\tmake a decision 4\n"
                         "make a decision\t9\nwell-known fact\nwell known fact\nwellknown fact\n"}},
     1, true, "0\tMake a decision 1\r\n0\twell-known fact 0\r\n0\twellknown fact 0\r\n",
     "0\tmake a decision 2\r\n0\tmake  a decision 3\r\n\t\tmake a decision 4\r\n"
     "0\tmake a decision 9\r\n0\twell known fact 0\r\n",
     5},
    // A pattern entry is its text as written: no fixed entry repeats it.
    {"PatternsAreTheirTextAsWritten",
     {{"Basecollo1.txt", "decision making\ndecision* making\nmake ... decision\nmake  ...  decision 3\n"}},
     1, true, "0\tdecision making 0\r\n0\tdecision* making 0\r\n0\tmake ... decision 0\r\n",
     "0\tmake  ...  decision 3\r\n", 1},
    {"RepeatedCommentPassesItsIndentedLinesOn",
     {{"Basecollo1.txt", "# note\n# note\n\tmember one 1\nnext 2\n\tmember one 1\n"}},
     1, true, "0\t# note 0\r\n\t\tmember one 1\r\n0\tnext 2\r\n",
     "0\t# note 0\r\n\t\tmember one 1\r\n", 2, 1},
    {"BlankLinesArePassedOver",
     {{"Basecollo1.txt", "a 1\n\n \t\nb 2\n"}}, 1, true, "0\ta 1\r\n0\tb 2\r\n", "", 0},
    {"SwitchedOffListIsSkippedButListFourIsRead",
     {{"Basecollo1.txt", "take part 1\n"}, {"Basecollo2.txt", "take part 2\n"},
      {"Basecollo3.txt", "have fun 3\n"}, {"Basecollo4.txt", "take part 4\n"}},
     4, false, "0\ttake part 1\r\n0\thave fun 3\r\n", "0\ttake part 4\r\n", 1},
    {"NoActiveListGivesEmptyFiles", {}, 0, true, "", "", 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, DuplicateRemovalTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<DedupeCase>& row) { return std::string(row.param.name); });

TEST_F(DuplicateRemovalTest, CopiesEveryLineReadUnchanged) {
  // Basecollo1.txt is not written in this test; a list switched off may be missing.
  ctx.settings.Basewrd1_on = false;
  dir.write("work/BaseCollo_org.txt", "stale\r\n");
  dir.write("work/basecollo_dup.txt", "stale\r\n");
  // b 2 repeats b 1, as the count is not part of the key, so it ends up among the repeated lines.
  run({{"Basecollo2.txt", "b 1\n\n\tb 2\r\n"}, {"Basecollo3.txt", "c"}});
  // Unchanged apart from the line ends: each becomes CR LF, and the last line c, which had none,
  // gets one. The blank line stays here though the other outputs pass over it.
  EXPECT_EQ(output("BaseCollo_org.txt"), "b 1\r\n\r\n\tb 2\r\nc\r\n");
  // The output takes the place of the file of another spelling; on Windows
  // that is one file, replaced under the spelling its folder keeps.
#ifdef _WIN32
  EXPECT_EQ(dir.spellings("work/basecollo_dup.txt").size(), 1u);
#else
  EXPECT_EQ(dir.spellings("work/basecollo_dup.txt"), std::vector<std::string>{"BaseCollo_dup.txt"});
#endif
  EXPECT_EQ(output("BaseCollo_dup.txt"), "\t\tb 2\r\n");
  EXPECT_FALSE(dir.exists("root/BaseCollo_new.txt"));
  EXPECT_FALSE(ctx.state.FLAGS.BASEONE);
  EXPECT_TRUE(ctx.state.FLAGS.BASETHREE);
}

// A command that fails or is stopped leaves the outputs of the one before
// whole, and no temporary file beside them.
TEST_F(DuplicateRemovalTest, MissingListOrStopLeavesTheEarlierOutputs) {
  for (const bool stop : {false, true}) {
    SCOPED_TRACE(stop ? "stopped" : "missing list");
    dir.write("work/BaseCollo_new.txt", "earlier\r\n");
    // Both passes share host and ctx, so what the first one left in the pane must not reach the
    // checks of the second.
    host.pane.clear();
    ctx.stop.clear();
    if (stop) {
      ctx.stop.request();
      // One list in use: the missing Basecollo2.txt could otherwise end the run with an IoError,
      // and this pass must end by the stop alone.
      run({{"Basecollo1.txt", "a 1\n"}, {"Basecollo3.txt", "c 1\n"}}, 1);
      EXPECT_TRUE(ctx.state.FLAGS.ABORT);
      EXPECT_EQ(host.pane.back(), " Stopped.");
    } else {
      EXPECT_THROW(run({{"Basecollo1.txt", "a 1\n"}, {"Basecollo3.txt", "c 1\n"}}), IoError);
      EXPECT_EQ(host.pane, std::vector<std::string>{" start remove duplicate collocations:::"});
    }
    EXPECT_EQ(output("BaseCollo_new.txt"), "earlier\r\n");
    EXPECT_FALSE(dir.exists("work/BaseCollo_org.txt"));
    // The one entry is the earlier BaseCollo_new.txt, so no other output and no temporary file was
    // left.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.file("work")), {}), 1);
  }
}

}  // namespace
}  // namespace brixtel
