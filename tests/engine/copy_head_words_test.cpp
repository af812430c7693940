/*
 * Checks COPYOKCLICK, which picks families out of the numbered BaseCollo lists by a count filter
 * and writes them to a target list, each head led by the total of the counts taken. A test writes
 * its lists into a temporary folder, builds the settings, runs the command and compares the
 * target, the source lists or the pane with the expected text. By default a picked family leaves
 * its list; with Copy_Words, heads only or a user list the sources stay as they were.
 */
#include "tools/CopyHeadWords.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "TempDir.h"
#include "io/IoError.h"
#include "io/Text.h"
#include "io/TextFile.h"
#include "tools/CollocationKey.h"

namespace brixtel::copy_head_words {
namespace {

// Counts 2, 7 and 1, 10 in all: the head fails a filter of 5 and the second line passes it, so a
// row shows whether a family is picked through a member and which lines count towards its total.
const char kFamily[] = "take part 2\n\ttook part 7\n\ttaking part 1\n";

// The number stays text because the command parses it: blanks and a sign before it are allowed,
// and "5x" counts as 0.
CopyHeadWordsSettings with(Operator op, const char* number) {
  CopyHeadWordsSettings settings;
  settings.op = op;
  settings.FilterNum = number;
  return settings;
}

CopyHeadWordsSettings copy(CopyHeadWordsSettings settings) {
  settings.Copy_Words = true;
  return settings;
}

class CopyHeadWordsTest : public ::testing::Test {
 protected:
  void run(const CopyHeadWordsSettings& settings, int32_t lists = 1) {
    ctx.G_BASEWRDMAX = lists;
    COPYOKCLICK(ctx, settings);
  }
  std::string list(int n) const { return dir.read("BaseCollo" + std::to_string(n) + ".txt"); }
  std::string target() const { return dir.read("basecollo_user.txt"); }
  // What the pane holds for one list: the families written and read, then a line of one blank.
  // Families are counted, not lines.
  static std::vector<std::string> wrote(int written, int read, int list = 1) {
    return {" Wrote " + std::to_string(written) + " families out of " + std::to_string(read) + " of file BaseCollo" +
                std::to_string(list) + ".txt",
            " "};
  }

  test::TempDir dir;
  test::FakeHost host;
  // Must stay below dir and host: members are built in the order they are declared, and ctx is
  // built from both.
  RunContext ctx{host, dir.path(), dir.path()};
};

struct MoveCopyCase {
  const char* name;
  std::string list;
  CopyHeadWordsSettings settings;
  std::string target;
  // So a list emptied by a move is given as "\r\n", the one blank line the command leaves in it.
  std::string list_after;  // empty: the list is unchanged
  int written;
  int read;
};

void PrintTo(const MoveCopyCase& c, std::ostream* os) { *os << c.name; }

class MoveCopyCases : public CopyHeadWordsTest, public ::testing::WithParamInterface<MoveCopyCase> {};

TEST_P(MoveCopyCases, WritesTargetAndList) {
  const MoveCopyCase& c = GetParam();
  dir.write("BaseCollo1.txt", c.list);
  run(c.settings);
  EXPECT_EQ(target(), c.target);
  EXPECT_EQ(list(1), c.list_after.empty() ? c.list : c.list_after);
  EXPECT_EQ(host.pane, wrote(c.written, c.read));
}

CopyHeadWordsSettings family_total(CopyHeadWordsSettings settings) {
  settings.usefamilytotal = true;
  return settings;
}

// Members that pass still count: at 5 the head is written with 9, which is 2 + 7, and the list
// stays though Copy_Words is off.
CopyHeadWordsSettings heads_only(CopyHeadWordsSettings settings) {
  settings.headwrds_only = true;
  return settings;
}

// greater_than lets an equal number pass: a total of 10 passes 10 and fails 11, while less_than 5
// leaves out a count of 5. A head is written even when only a member passes, as b 4 over c 3 for
// equal_to 3, with the total 7. 4294967301 is 2^32 + 5, so a filter cut to 32 bits would look for
// 5. In the last row the leading 15 is replaced by the total 3, and "# inside" stays behind though
// its family moves.
const MoveCopyCase kCases[] = {
    {"CopyWritesTheMembersThatPass", kFamily, copy(with(Operator::greater_than, "5")),
     "9\ttake part 2\r\n\t\ttook part 7\r\n", "", 1, 1},
    {"MoveTakesTheSelectedFamilyWhole", kFamily, with(Operator::greater_than, "5"),
     "10\ttake part 2\r\n\t\ttook part 7\r\n\t\ttaking part 1\r\n", "\r\n", 1, 1},
    {"FamilyTotalSelects", kFamily, copy(family_total(with(Operator::greater_than, "10"))),
     "10\ttake part 2\r\n\t\ttook part 7\r\n\t\ttaking part 1\r\n", "", 1, 1},
    {"FamilyTotalBelowTheFilter", kFamily, copy(family_total(with(Operator::greater_than, "11"))), "", "", 0, 1},
    {"HeadsOnlyLeavesTheListWithoutCopy", kFamily, heads_only(with(Operator::greater_than, "5")),
     "9\ttake part 2\r\n", "", 1, 1},
    {"EqualToTestsEachCount", "a 3\nb 4\n\tc 3\nd 5\n", copy(with(Operator::equal_to, "3")),
     "3\ta 3\r\n7\tb 4\r\n\t\tc 3\r\n", "", 2, 3},
    {"LessThan", "a 3\nb 4\nd 5\n", copy(with(Operator::less_than, "5")), "3\ta 3\r\n4\tb 4\r\n", "", 2, 3},
    {"FilterNumberWithBlanksAndSign", "a 0\nb 5\n", copy(with(Operator::equal_to, "\t +5")), "5\tb 5\r\n", "", 1, 2},
    {"FilterNumberThatIsNoNumberIsZero", "a 0\nb 5\n", copy(with(Operator::equal_to, "5x")), "0\ta 0\r\n", "", 1, 2},
    {"FilterNumberBeyond32Bits", "a 0\nb 4294967301\n", copy(with(Operator::equal_to, "4294967301")),
     "4294967301\tb 4294967301\r\n", "", 1, 2},
    {"HeadIsLowerCased", "Make a Decision 4\n", copy(with(Operator::equal_to, "4")), "4\tmake a decision 4\r\n", "",
     1, 1},
    {"CountAfterATabReadsLikeOneAfterASpace", "make a decision\t12\n", copy(with(Operator::equal_to, "12")),
     "12\tmake a decision 12\r\n", "", 1, 1},
    {"MembersMarkedBySpaceOrStarStayMembers", "take part 2\n took part 7\n*taking part 1\n",
     copy(with(Operator::greater_than, "0")), "10\ttake part 2\r\n\t\ttook part 7\r\n\t\ttaking part 1\r\n", "", 1,
     1},
    {"MoveLeavesCommentsAndLinesWithoutALetter",
     "# top\nmake a decision\t12\n\tmade a decision\t3\n\t# inner note\n15\ttake part 2\n# inside\n\t\ttook part 1\n"
     "---\n\n  \nHave Fun\n",
     with(Operator::equal_to, "2"), "3\ttake part 2\r\n\t\ttook part 1\r\n",
     "# top\r\nmake a decision 12\r\n\tmade a decision 3\r\n\t# inner note\r\n# inside\r\n---\r\nhave fun 0\r\n\r\n",
     1, 3},
};

INSTANTIATE_TEST_SUITE_P(Cases, MoveCopyCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<MoveCopyCase>& row) { return std::string(row.param.name); });

// The collocation keys of a file's lines; a line without a letter (or a
// comment) stands for itself.
std::vector<std::string> keys_of(const std::string& text) {
  std::vector<std::string> keys;
  for (const std::string& line : split_lines(text, LineEnds::kLfOrCrLf)) {
    // Blank lines are left out because the command drops some and ends a list with one of its own.
    if (is_blank(line)) continue;
    const std::string key = GETCOLLOCATION(to_lower(line));
    // A # in the first or second column marks a comment, so "\t# note" counts too; without a #
    // find gives npos, far above 2.
    keys.push_back(key.empty() || line.find('#') < 2 ? line : key);
  }
  std::sort(keys.begin(), keys.end());
  return keys;
}

TEST_F(CopyHeadWordsTest, MoveLosesNoLine) {
  const std::string original =
      "# families\nmake a decision 5\n\tmade a decision 3\n\t# note\n\tmaking a decision 8\n"
      "take part 2\n took part 7\n*taking part 1\n\t---\nhave fun\t4\n\thad fun 4\n12\tgo on 1\n\t\twent on 6\n";
  for (const bool total : {false, true}) {
    for (const Operator op : {Operator::greater_than, Operator::equal_to, Operator::less_than}) {
      for (const char* number : {"0", "3", "4", "6", "9"}) {
        // Written afresh for each of the 30 combinations, since the run before may have moved
        // families out of it.
        dir.write("BaseCollo1.txt", original);
        CopyHeadWordsSettings settings = with(op, number);
        settings.usefamilytotal = total;
        settings.appendtofile = false;
        run(settings);
        std::vector<std::string> after = keys_of(list(1));
        const std::vector<std::string> moved = keys_of(target());
        // List and target together must give back each key as often as the original, so a line
        // lost and a line left in both places fail alike. Counts are not compared.
        after.insert(after.end(), moved.begin(), moved.end());
        std::sort(after.begin(), after.end());
        EXPECT_EQ(after, keys_of(original)) << "total " << total << " op " << static_cast<int>(op) << " N " << number;
      }
    }
  }
}

TEST_F(CopyHeadWordsTest, UserListRestrictsTheFamiliesAndKeepsTheLists) {
  // The name myheads finds MyHeads.txt, without the extension and in another case. The blank line
  // and the 12 pick nothing.
  dir.write("MyHeads.txt", "Take Part\n\n12\n");
  dir.write("BaseCollo1.txt", "have fun 3\ntake part 2\n\ttook part 7\n");
  dir.write("basecollo2.txt", "take part 4\n");
  CopyHeadWordsSettings settings = with(Operator::greater_than, "0");
  settings.FileCopyFrom = "myheads";
  run(settings, 2);
  EXPECT_EQ(target(), "9\ttake part 2\r\n\t\ttook part 7\r\n4\ttake part 4\r\n");
  EXPECT_EQ(list(1), "have fun 3\ntake part 2\n\ttook part 7\n");
  EXPECT_EQ(dir.read("basecollo2.txt"), "take part 4\n");
}

// A pattern entry moves with its text as written, and a user list names it so.
TEST_F(CopyHeadWordsTest, PatternEntriesMoveAsWritten) {
  dir.write("MyHeads.txt", "Take * Into Account\n");
  // The star is plain text here: take into account, which the pattern might seem to cover, is not
  // picked. 5 + 3 gives the 8.
  dir.write("BaseCollo1.txt", "take * into account 5\n\tmake ... decision 3\ntake into account 2\n");
  CopyHeadWordsSettings settings = with(Operator::greater_than, "0");
  settings.FileCopyFrom = "myheads";
  run(settings);
  EXPECT_EQ(target(), "8\ttake * into account 5\r\n\t\tmake ... decision 3\r\n");
}

TEST_F(CopyHeadWordsTest, AppendsOrReplacesTheTarget) {
  dir.write("BaseCollo1.txt", "a 1\n");
  dir.write("BaseCollo_User.txt", "old\r\n");
  run(copy(with(Operator::equal_to, "1")));
  EXPECT_EQ(dir.read("BaseCollo_User.txt"), "old\r\n1\ta 1\r\n");
  CopyHeadWordsSettings replace = copy(with(Operator::equal_to, "1"));
  replace.appendtofile = false;
  run(replace);
  EXPECT_EQ(dir.read("BaseCollo_User.txt"), "1\ta 1\r\n");
  EXPECT_EQ(dir.spellings("basecollo_user.txt"), std::vector<std::string>{"BaseCollo_User.txt"});
}

TEST_F(CopyHeadWordsTest, MissingListIsReportedAndTheOthersAreProcessed) {
  dir.write("BaseCollo1.txt", "a 1\n");
  dir.write("Basecollo3.txt", "c 1\n");
  run(with(Operator::equal_to, "1"), 3);
  std::vector<std::string> log = wrote(1, 1, 1);
  log.insert(log.end(), {"ERROR BaseCollo2.txtdoesn't exist!", " "});
  const std::vector<std::string> third = wrote(1, 1, 3);
  log.insert(log.end(), third.begin(), third.end());
  EXPECT_EQ(host.pane, log);
  EXPECT_EQ(target(), "1\ta 1\r\n1\tc 1\r\n");
  EXPECT_EQ(list(1), "\r\n");
  EXPECT_EQ(dir.read("Basecollo3.txt"), "\r\n");
}

TEST_F(CopyHeadWordsTest, MovingIntoAListThatIsAlsoASourceKeepsEveryFamily) {
  dir.write("BaseCollo1.txt", "a 1\n\tb 2\n");
  dir.write("BaseCollo2.txt", "c 3\n");
  CopyHeadWordsSettings settings = with(Operator::greater_than, "0");
  // The target is list 2 itself, so c is moved from a list into the same list, and the rewrite of
  // list 2 must not drop a and b, which came from list 1.
  settings.FileCopyTo = "basecollo2";
  run(settings, 2);
  EXPECT_EQ(list(1), "\r\n");
  EXPECT_EQ(keys_of(list(2)), (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(CopyHeadWordsTest, MissingUserListEndsTheCommandBeforeTheTargetIsTouched) {
  dir.write("BaseCollo1.txt", "a 1\n");
  dir.write("basecollo_user.txt", "old\r\n");
  CopyHeadWordsSettings settings;
  settings.FileCopyFrom = "nosuchlist";
  // With replacing on, clearing the target first would already have lost its text; the old text
  // shows that the missing user list is noticed before that.
  settings.appendtofile = false;
  EXPECT_THROW(run(settings), IoError);
  EXPECT_EQ(target(), "old\r\n");
  EXPECT_EQ(list(1), "a 1\n");
}

TEST_F(CopyHeadWordsTest, SkippedLinesAreReportedAndStayInTheList) {
  dir.write("BaseCollo1.txt", "\torphan 1\na 1\n");
  run(with(Operator::equal_to, "1"));
  EXPECT_EQ(host.pane[0], "SKIPPING  \torphan 1");
  EXPECT_EQ(host.pane[2], "ERROR  Member word in basewrd file has no associated headword! Skipping line: 1");
  // The orphan stays in place, and the empty line after it ends the list as in the other moves.
  EXPECT_EQ(list(1), "\torphan 1\r\n\r\n");
  EXPECT_EQ(target(), "1\ta 1\r\n");
}

}  // namespace
}  // namespace brixtel::copy_head_words
