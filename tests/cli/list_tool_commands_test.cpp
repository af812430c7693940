// The list commands dedupe, move, heads and forms run in-process: their options,
// what reaches standard output and standard error, and their exit statuses.
// Each test works in a folder of its own, which is also the current folder.
#include <gtest/gtest.h>

#include "CliTest.h"

namespace brixtel::cli {
namespace {

// Holds no set-up of its own, so a test starts without list files and writes the ones it needs. A
// case that leaves a list out is therefore testing the missing-file path.
class ListToolCommandsTest : public test::CliTest {};

// "take part" stands in all three lists, so reading more than one of them would give a duplicate
// to remove. The total of 0 and the two lines from BaseCollo2.txt show that --off 1 leaves out the
// first list and --lists=2 stops before the third. Both spellings of an option, with a space and
// with "=", are covered.
TEST_F(ListToolCommandsTest, DedupeReadsTheRootAndWritesIntoTheCurrentFolder) {
  dir.write("lists/BaseCollo1.txt", "take part 1\n");
  dir.write("lists/BaseCollo2.txt", "take part 2\nhave fun 1\n");
  dir.write("lists/BaseCollo3.txt", "take part 3\n");
  EXPECT_EQ(run({"dedupe", "--root", "lists", "--off", "1", "--lists=2"}), 0);
  EXPECT_EQ(out.str(),
            " start remove duplicate collocations::: total removed collocations:::0"
            " Finish remove duplicate collocations:::\n");
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(dir.read("BaseCollo_new.txt"), "0\ttake part 2\r\n0\thave fun 1\r\n");
  EXPECT_FALSE(dir.exists("lists/BaseCollo_new.txt"));
}

// With no operator or number given, the families with count 0 are moved: "a 0" and "c 0" go, "b 1"
// stays.
TEST_F(ListToolCommandsTest, MoveWithTheDialogDefaults) {
  dir.write("BaseCollo1.txt", "a 0\nb 1\n");
  dir.write("BaseCollo2.txt", "c 0\n");
  EXPECT_EQ(run({"move", "--lists", "2"}), 0);
  EXPECT_EQ(out.str(),
            " Wrote 1 families out of 2 of file BaseCollo1.txt\n \n"
            " Wrote 1 families out of 1 of file BaseCollo2.txt\n \n");
  EXPECT_EQ(dir.read("basecollo_user.txt"), "0\ta 0\r\n0\tc 0\r\n");
  // The rewritten list ends with an extra empty line, which is part of the expected bytes.
  EXPECT_EQ(dir.read("BaseCollo1.txt"), "b 1\r\n\r\n");
}

TEST_F(ListToolCommandsTest, MoveOptionsReachTheDialogSettings) {
  dir.write("lists/BaseCollo1.txt", "take part 2\n\ttook part 7\n\ttaking part 1\n");
  dir.write("lists/out.txt", "old\r\n");
  // No single count reaches 10, but the family does: 2 + 7 + 1 = 10. It is written only because
  // --family-total compares the sum. --no-append makes the result replace "old".
  EXPECT_EQ(run({"move", "--root=lists/", "--lists", "1", "--to", "out", "--op", "ge", "--num", "10", "--family-total",
                 "--copy", "--no-append"}),
            0);
  EXPECT_EQ(dir.read("lists/out.txt"), "10\ttake part 2\r\n\t\ttook part 7\r\n\t\ttaking part 1\r\n");
  // Without --no-append the new line goes after the first run's result. --heads-only writes the
  // head without its two members.
  EXPECT_EQ(run({"move", "--root", "lists", "--lists", "1", "--to", "out", "--op", "lt", "--num", "3", "--heads-only"}),
            0);
  EXPECT_EQ(dir.read("lists/out.txt"),
            "10\ttake part 2\r\n\t\ttook part 7\r\n\t\ttaking part 1\r\n3\ttake part 2\r\n");
  // The second run had no --copy, yet the list keeps its bytes, so --heads-only takes nothing out
  // of it.
  EXPECT_EQ(dir.read("lists/BaseCollo1.txt"), "take part 2\n\ttook part 7\n\ttaking part 1\n");
}

// Both families have count 0, but only the one named in the user list is written. "B" matches "b",
// so case does not count. The source list stays whole even without --copy.
TEST_F(ListToolCommandsTest, MoveWithAUserList) {
  dir.write("BaseCollo1.txt", "a 0\nb 0\n");
  dir.write("heads.txt", "B\n");
  EXPECT_EQ(run({"move", "--lists", "1", "--from", "heads"}), 0);
  EXPECT_EQ(dir.read("basecollo_user.txt"), "0\tb 0\r\n");
  EXPECT_EQ(dir.read("BaseCollo1.txt"), "a 0\nb 0\n");
}

TEST_F(ListToolCommandsTest, MissingListIsLoggedAndFailsTheCommand) {
  EXPECT_EQ(run({"move", "--lists", "1", "--copy"}), 1);
  EXPECT_EQ(out.str(), "ERROR BaseCollo1.txtdoesn't exist!\n \n");
  EXPECT_EQ(err.str(), "ERROR BaseCollo1.txtdoesn't exist!\n");
  // The expected output holds this run's message alone, so each run must start with empty streams.
  EXPECT_EQ(run({"heads", "--from", "list"}), 1);
  EXPECT_EQ(out.str(), "ERROR " + dir.path() + "list.txtdoesn't exist!\n \n");
}

TEST_F(ListToolCommandsTest, FileErrorsExitWithStatus1) {
  dir.write("BaseCollo1.txt", "a 0\n");
  EXPECT_EQ(run({"move", "--from", "nosuchlist"}), 1);
  EXPECT_EQ(out.str(), "");
  // rfind with position 0 can match only at the start, so this checks that the message begins with
  // "error: ".
  EXPECT_EQ(err.str().rfind("error: ", 0), 0u) << err.str();
  EXPECT_NE(err.str().find("nosuchlist.txt"), std::string::npos);
  EXPECT_EQ(run({"dedupe"}), 1);
  // The start line is already logged when the open fails, unlike the move above, which fails
  // before it logs anything.
  EXPECT_EQ(out.str(), " start remove duplicate collocations:::\n");
  EXPECT_NE(err.str().find("error: cannot open"), std::string::npos) << err.str();
}

TEST_F(ListToolCommandsTest, HeadsWritesToTheNamedFile) {
  dir.write("lists/mylist.txt", "make a decision\t12\n\tmade a decision\t3\n");
  // "MyList" finds mylist.txt, so the lookup ignores case and adds the extension. The target is
  // placed under the root too.
  EXPECT_EQ(run({"heads", "--root", "lists", "--from", "MyList", "--to", "top"}), 0);
  EXPECT_EQ(dir.read("lists/top.txt"), "make a decision 12\r\n");
  EXPECT_EQ(out.str(), " Wrote 1 Headwords to file lists/top.txt\n \n");
}

TEST_F(ListToolCommandsTest, FormsShowsWithoutWriteAndWritesWithIt) {
  dir.write("lists/BaseCollo1.txt", "make a decision\n");
  dir.write("essay.txt", "She makes a decision.\n");
  EXPECT_EQ(run({"forms", "--root", "lists", "--lists", "1", "--forms", "en", "--found-in", "essay.txt"}), 0);
  EXPECT_NE(out.str().find("  makes a decision  (make a decision)"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("1 forms in 1 families would be added"), std::string::npos) << out.str();
  EXPECT_EQ(dir.read("lists/BaseCollo1.txt"), "make a decision\n");
  EXPECT_EQ(run({"forms", "--root", "lists", "--lists", "1", "--forms", "en", "--write", "--found-in", "essay.txt"}), 0);
  // The text holds the form once, yet it is added with count 0: --found-in chooses forms and does
  // not count them.
  EXPECT_EQ(dir.read("lists/BaseCollo1.txt"), "make a decision\r\n\t\tmakes a decision 0\r\n");
  // There is no --root here, so BaseCollo1.txt is missing as well; the error must still name the
  // forms file.
  EXPECT_EQ(run({"forms", "--lists", "1", "--forms", "nowhere.txt"}), 1);
  EXPECT_NE(err.str().find("nowhere.txt"), std::string::npos) << err.str();
}

// One wrong command line; error is a part of the expected message, not the whole of it.
struct ToolUsageCase {
  const char* name;
  std::vector<std::string> args;
  const char* error;
};

// WithParamInterface adds the parameter to a fixture that already derives from ::testing::Test;
// TestWithParam would bring in a second Test base.
class ToolUsageErrorTest : public ListToolCommandsTest, public ::testing::WithParamInterface<ToolUsageCase> {};

// Status 2 marks a wrong command line, while a command that fails at its work gives 1. Empty
// output and no new files show that the arguments are refused before any work starts.
TEST_P(ToolUsageErrorTest, ExitsWithStatus2AndSaysWhy) {
  EXPECT_EQ(run(GetParam().args), 2);
  EXPECT_NE(err.str().find(GetParam().error), std::string::npos) << err.str();
  EXPECT_EQ(out.str(), "");
  EXPECT_FALSE(dir.exists("BaseCollo_org.txt"));
  EXPECT_FALSE(dir.exists("basecollo_user.txt"));
}

// The lambda turns each row's name into the test's name, so names must be unique and hold only
// letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Args, ToolUsageErrorTest,
    ::testing::Values(ToolUsageCase{"DedupeTakesNoFiles", {"dedupe", "a.txt"}, "unexpected argument \"a.txt\""},
                      ToolUsageCase{"DedupeOffOutOfRange", {"dedupe", "--off", "4"}, "--off takes"},
                      ToolUsageCase{"DedupeEmptyRoot", {"dedupe", "--root="}, "--root needs a folder"},
                      ToolUsageCase{"MoveUnknownOperator", {"move", "--op", "gt"}, "--op takes ge, eq or lt"},
                      ToolUsageCase{"MoveValueOnASwitch", {"move", "--copy=yes"}, "--copy takes no value"},
                      ToolUsageCase{"MoveMissingValue", {"move", "--num"}, "--num needs a value"},
                      ToolUsageCase{"HeadsHasNoListCount", {"heads", "--lists", "2"}, "unknown option --lists"},
                      ToolUsageCase{"FormsNeedsASource", {"forms", "--write"}, "forms needs --forms"},
                      ToolUsageCase{"FormsTakesFilesOnlyAfterFoundIn", {"forms", "--forms", "en", "a.txt"},
                                    "unexpected argument \"a.txt\""}),
    [](const ::testing::TestParamInfo<ToolUsageCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace brixtel::cli
