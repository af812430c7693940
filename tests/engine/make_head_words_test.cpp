/*
 * Runs the tool that copies the heads of a collocation list, each with its count, to
 * headCollo.txt, and checks the file's bytes and the pane's lines. The table of cases feeds one
 * parameterized test, each row pairing a list with the heads expected from it. Two further tests
 * cover an existing target and a missing source.
 */
#include "tools/MakeHeadWords.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeHost.h"
#include "TempDir.h"

namespace brixtel::make_head_words {
namespace {

struct HeadCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores, and must
  // differ from row to row.
  const char* name;
  std::string list;
  std::string heads;
  int written;
};

// GoogleTest finds this by argument type and prints the name instead of the struct's raw bytes.
void PrintTo(const HeadCase& c, std::ostream* os) { *os << c.name; }

class MakeHeadWordsTest : public ::testing::TestWithParam<HeadCase> {
 protected:
  void run(const MakeHeadWordsSettings& settings = {}) { COPYOKCLICK(ctx, settings); }
  std::vector<std::string> wrote(int heads) const {
    return {" Wrote " + std::to_string(heads) + " Headwords to file " + dir.path() + "headCollo.txt", " "};
  }

  test::TempDir dir;
  test::FakeHost host;
  RunContext ctx{host, dir.path(), dir.path()};
};

TEST_P(MakeHeadWordsTest, WritesEachHeadWithItsCount) {
  const HeadCase& c = GetParam();
  dir.write("BaseCollo1.txt", c.list);
  run();
  EXPECT_EQ(dir.read("headCollo.txt"), c.heads);
  EXPECT_EQ(host.pane, wrote(c.written));
}

// 257 characters before the line end. Cutting at 255 takes off the " 7", so the head is written
// without a count.
const std::string kLongHead = std::string(250, 'a') + " word 7\n";

const HeadCase kCases[] = {
    {"FamiliesAndComments", "make a decision\t12\n\tmade a decision\t3\n# note\n15\ttake part 2\n",
     "make a decision 12\r\ntake part 2\r\n", 2},
    {"HeadWithoutCountEndsInASpace", "take part\r\n", "take part \r\n", 1},
    {"DigitsAndHyphensInsideAreDropped", "well-known fact 4\ntop 10 list 5\n", "wellknown fact 4\r\ntop  list 5\r\n", 2},
    {"LowerCased", "Make a Decision 5\n", "make a decision 5\r\n", 1},
    {"MembersOfEveryMarkAndIndentedCommentsAreNotWritten", " spaced 1\n*starred 2\n\t# note\nhead 3\n", "head 3\r\n", 1},
    {"LinesWithoutALetterArePassedOver", "12 34\n \t \n\nhead 1\n", "head 1\r\n", 1},
    {"PatternEntriesAsWritten", "Take * into account 5\nmake ... decision\ndecision* making 2\n",
     "take * into account 5\r\nmake ... decision \r\ndecision* making 2\r\n", 3},
    {"LongLineIsCutBeforeParsing", kLongHead, std::string(250, 'a') + " word\r\n", 1},
};

INSTANTIATE_TEST_SUITE_P(Cases, MakeHeadWordsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<HeadCase>& row) { return std::string(row.param.name); });

// TEST_F works on this parameterized fixture as long as the body does not call GetParam.
TEST_F(MakeHeadWordsTest, AppendsToAnExistingTargetOfAnyLetterCase) {
  dir.write("baselist.txt", "take part 2\n");
  dir.write("HEADCOLLO.TXT", "old 1\r\n");
  MakeHeadWordsSettings settings;
  settings.FileCopyFrom = "BaseList";
  run(settings);
  // The second run appends the same head again, since nothing already in the target is compared or
  // replaced.
  run(settings);
  EXPECT_EQ(dir.read("HEADCOLLO.TXT"), "old 1\r\ntake part 2\r\ntake part 2\r\n");
  EXPECT_EQ(dir.spellings("headCollo.txt"), std::vector<std::string>{"HEADCOLLO.TXT"});
  EXPECT_EQ(dir.read("baselist.txt"), "take part 2\n");
}

TEST_F(MakeHeadWordsTest, MissingSourceIsReportedAndNothingIsWritten) {
  run();
  EXPECT_EQ(host.pane, (std::vector<std::string>{"ERROR " + dir.path() + "baseCollo1.txtdoesn't exist!", " "}));
  EXPECT_FALSE(dir.exists("headCollo.txt"));
}

}  // namespace
}  // namespace brixtel::make_head_words
