// The commands run in-process: usage errors, help, and profile runs with
// their exit statuses. Each test works in a folder of its own, which is also
// the current folder, where the scratch files lie.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "CliTest.h"

namespace brixtel::cli {
namespace {

// Keeps the lists in a subfolder, so a run has to find them through --root, apart from the scratch
// files of the current folder.
class CliCommandsTest : public test::CliTest {
 protected:
  // The TAB in list 1 makes "made a decision" a member of the family of "make a decision"; the
  // other two lists hold one head each.
  void write_lists() {
    dir.write("lists/BaseCollo1.txt", "make a decision\t0\r\n\tmade a decision\t0\r\n");
    dir.write("lists/BaseCollo2.txt", "take part\r\n");
    dir.write("lists/BaseCollo3.txt", "look up\r\n");
  }
};

// One wrong command line. The name becomes the end of the test's name, so it must be unique in the
// suite and hold only letters, digits or underscores.
struct UsageCase {
  const char* name;
  std::vector<std::string> args;
  const char* error;  // expected in standard error
};

class UsageErrorTest : public CliCommandsTest, public ::testing::WithParamInterface<UsageCase> {};

// Status 2 marks a command line that is refused, against 1 for a run that fails. The empty output
// and the absent scratch file show that no run had begun.
TEST_P(UsageErrorTest, ExitsWithStatus2AndSaysWhy) {
  EXPECT_EQ(run(GetParam().args), 2);
  EXPECT_NE(err.str().find(GetParam().error), std::string::npos) << err.str();
  EXPECT_EQ(out.str(), "");
  EXPECT_FALSE(dir.exists("tree.dvp"));
}

// Serves both case structs, as it asks only for a member called name; without it GoogleTest would
// number the cases.
template <typename Case>
std::string case_name(const ::testing::TestParamInfo<Case>& row) {
  return row.param.name;
}

// The error column holds a piece of the message, so the wording around it may change. No test here
// writes a.txt, so the options have to be refused before a missing input is reported, which would
// give status 1. "--off 4" is out of range because three lists are in play unless --lists says
// otherwise.
INSTANTIATE_TEST_SUITE_P(
    Args, UsageErrorTest,
    ::testing::Values(UsageCase{"NoCommand", {}, "Usage: brixtel COMMAND"},
                      UsageCase{"UnknownCommand", {"frobnicate"}, "unknown command \"frobnicate\""},
                      UsageCase{"NoInput", {"profile", "--out", "r"}, "no input file given"},
                      UsageCase{"TooManyLists", {"profile", "--lists", "100", "a.txt"}, "--lists takes"},
                      UsageCase{"ListsNotANumber", {"profile", "--lists", "3x", "a.txt"}, "--lists takes"},
                      UsageCase{"OffOutOfRange", {"profile", "--off", "4", "a.txt"}, "--off takes"},
                      UsageCase{"OffZero", {"profile", "--off=0", "a.txt"}, "--off takes 1, 2 or 3"},
                      UsageCase{"UnknownSort", {"profile", "--sort", "size", "a.txt"}, "--sort takes"},
                      UsageCase{"ZeroWithoutUpdate", {"profile", "--zero", "a.txt"}, "--zero needs --update"},
                      UsageCase{"BadDialect", {"profile", "--dialect", "16", "a.txt"}, "--dialect takes"},
                      UsageCase{"TooManyThreads", {"profile", "--threads", "65", "a.txt"}, "--threads takes"},
                      UsageCase{"UnknownOption", {"profile", "--verbose", "a.txt"}, "unknown option --verbose"},
                      UsageCase{"MissingValue", {"profile", "a.txt", "--root"}, "--root needs a value"},
                      UsageCase{"ValueOnASwitch", {"profile", "--batch=yes", "a.txt"}, "--batch takes no value"},
                      UsageCase{"TablesFormatAlone", {"profile", "--tables-format", "csv", "a.txt"},
                                "--tables-format needs --tables"},
                      UsageCase{"WorkbookAlone", {"profile", "--workbook", "a.txt"}, "--workbook needs --tables"},
                      UsageCase{"UnknownTablesFormat", {"profile", "--tables", "--tables-format", "xls", "a.txt"},
                                "--tables-format takes tsv or csv"},
                      UsageCase{"HitsWithoutKwic", {"profile", "--hits-per-type", "5", "a.txt"},
                                "--hits-per-type needs --kwic"},
                      UsageCase{"NoHitsPerType", {"profile", "--kwic", "k.tsv", "--hits-per-type", "0", "a.txt"},
                                "--hits-per-type takes 1 to 1000000"}),
    case_name<UsageCase>);

TEST_F(CliCommandsTest, HelpListsTheCommandsAndEveryProfileOption) {
  EXPECT_EQ(run({"--help"}), 0);
  EXPECT_NE(out.str().find("profile"), std::string::npos);

  EXPECT_EQ(run({"profile", "--help"}), 0);
  EXPECT_EQ(out.str().rfind("Usage: brixtel profile", 0), 0u);
  // An option missing from this list goes unnoticed, so a new one has to be added by hand.
  for (const char* option : {"--root", "--lists", "--off", "--sort", "--update", "--zero", "--ignore-angle",
                             "--batch", "--out", "--dialect", "--threads", "--rename-misnamed", "--tables", "--tables-format", "--kwic", "--hits-per-type", "\"Number of Basecollo Files\"",
                             "\"Update Basecollos\"", "\"Zero Basecollos\"", "\"BatchFiles\""})
    EXPECT_NE(out.str().find(option), std::string::npos) << option;
}

TEST_F(CliCommandsTest, HelpTextsHoldNoLiteralEscapes) {
  for (const char* command : {"profile", "dedupe", "move", "heads"}) {
    EXPECT_EQ(run({command, "--help"}), 0) << command;
    // A backslash in the printed help means that an escape was doubled in the source text and came
    // out as two characters.
    EXPECT_EQ(out.str().find('\\'), std::string::npos) << command << ":\n" << out.str();
  }
}

TEST_F(CliCommandsTest, ProfileWritesTheResultAndPrintsThePane) {
  write_lists();
  dir.write("essay.txt", "We had to make a decision.\r\nThey look up to her.\r\n");
  // The result's folder has to be there already; FileErrorExitsWith1AndPrintsIt covers the case
  // where it is not.
  std::filesystem::create_directory(dir.file("out"));

  EXPECT_EQ(run({"profile", "--root", "lists", "--out", "out/report", "essay.txt"}), 0) << err.str();

  const std::string result = dir.read("out/report_collo.txt");
  // The result file ends its lines with CR LF, while the text for standard output, captured here
  // as a string, has LF alone.
  EXPECT_EQ(result.rfind("\r\n Input File Name: essay.txt\r\n \tNumber of lines: 2\r\n", 0), 0u) << result;
  EXPECT_NE(result.find("\r\n ...Finished\r\n"), std::string::npos);
  // Names are shown as built from G_ROOT, the --root text with "/" added.
  EXPECT_NE(out.str().find("\n  Reading: lists/Basecollo1.txt\n"), std::string::npos) << out.str();
  EXPECT_EQ(out.str().rfind("Start.......................................................\n", 0), 0u);
  EXPECT_NE(out.str().find("\n ...Finished\n Coverage: list 1 "), std::string::npos) << out.str();
  EXPECT_TRUE(out.str().ends_with(" running words\n")) << out.str();
  EXPECT_EQ(err.str(), "");
  EXPECT_FALSE(dir.exists("tree.dvp"));
  EXPECT_FALSE(dir.exists("temp$$$.dvp"));
}

TEST_F(CliCommandsTest, StoppedRunExitsWith1) {
  write_lists();
  // Leaves list 2 missing but with a file of its name and another extension beside it, the case
  // --rename-misnamed is there for.
  std::filesystem::rename(dir.file("lists/BaseCollo2.txt"), dir.file("lists/BaseCollo2.bak"));
  dir.write("essay.txt", "make a decision\r\n");

  EXPECT_EQ(run({"profile", "--root", "lists/", "--out", "r.txt", "essay.txt"}), 1);

  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(),
            "error: BaseCollo2.txt not found in lists/, cannot run: give --root DIR for the folder of your lists, "
            "--rename-misnamed to give BaseCollo2.bak the list's name, or leave it out with --off 2\n");
  // With "--out r.txt" the result would be r_collo.txt: the suffix goes before the extension, not
  // after it.
  EXPECT_FALSE(dir.exists("r_collo.txt"));

  // The same run agreeing to the rename goes ahead.
  EXPECT_EQ(run({"profile", "--root", "lists/", "--rename-misnamed", "--out", "r.txt", "essay.txt"}), 0);
  EXPECT_TRUE(dir.exists("lists/BaseCollo2.txt"));
  EXPECT_TRUE(dir.exists("r_collo.txt"));
}

TEST_F(CliCommandsTest, FileErrorExitsWith1AndPrintsIt) {
  write_lists();
  dir.write("essay.txt", "make a decision\r\n");
  // The lists and the essay are in order, so the folder that does not exist is what makes this run
  // fail.
  EXPECT_EQ(run({"profile", "--root", "lists", "--out", "no/such/folder/r", "essay.txt"}), 1);
  EXPECT_EQ(err.str().rfind("error: ", 0), 0u) << err.str();
  EXPECT_NE(err.str().find("no/such/folder/r_collo.txt"), std::string::npos);
}

TEST_F(CliCommandsTest, BatchRunNamesAResultAfterEveryInput) {
  write_lists();
  dir.write("corpus/one.txt", "make a decision\r\n");
  dir.write("corpus/two.txt", "take part\r\n");

  // Without --out, batch mode puts each result beside its input: corpus/one.txt gives
  // corpus/one_collo.txt, not a file in the current folder.
  EXPECT_EQ(run({"profile", "--root", "lists", "--batch", "--sort", "freq", "corpus/one.txt", "corpus/two.txt"}), 0)
      << err.str();

  EXPECT_TRUE(dir.exists("corpus/one_collo.txt"));
  EXPECT_TRUE(dir.exists("corpus/two_collo.txt"));
}

struct TablesCase {
  const char* name;
  std::vector<std::string> args;  // between "--out out/report" and nothing else
  const char* folder;             // where summary.tsv is expected
  int status = 0;                 // 1 when an input is missing: the others are still profiled
};

// A class of its own, since a GoogleTest fixture carries one parameter type and UsageErrorTest
// already has UsageCase.
class TablesOptionTest : public CliCommandsTest, public ::testing::WithParamInterface<TablesCase> {};

// "--tables" takes the next argument as its folder unless that is an input.
TEST_P(TablesOptionTest, FolderBesideTheResultOrAsNamed) {
  write_lists();
  dir.write("essay.txt", "We had to make a decision.\r\n");
  std::filesystem::create_directory(dir.file("out"));
  std::vector<std::string> args{"profile", "--root", "lists", "--out", "out/report"};
  // The case's arguments go last, so --tables can end the command line with nothing after it to
  // take as a folder.
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());

  EXPECT_EQ(run(args), GetParam().status) << err.str();

  const std::string folder = GetParam().folder;
  EXPECT_TRUE(dir.exists(folder + "/summary.tsv")) << out.str();
  // The workbook only when asked for.
  const std::vector<std::string>& given = GetParam().args;
  // Compares two truths, so a workbook that appears unasked fails the test as much as one that is
  // missing.
  EXPECT_EQ(dir.exists(folder + "/tables.xlsx"), std::find(given.begin(), given.end(), "--workbook") != given.end());
  // The essay has 6 words and "make a decision" covers 3 of them, which is 50 %; lists 2 and 3
  // find nothing, so the running totals stay there.
  EXPECT_NE(out.str().find("\n Coverage: list 1 50.00 %, lists 1-2 50.00 %, lists 1-3 50.00 % of 6 running words\n"
                           " Tables: " + folder + "\n"),
            std::string::npos)
      << out.str();
  EXPECT_TRUE(dir.exists("out/report_collo.txt"));
}

// Neither mine/sub nor gone.txt exists beforehand: the first has to be made as the tables' folder,
// its parent included, while the second counts as a missing input and gives status 1 with the
// essay still profiled.
INSTANTIATE_TEST_SUITE_P(
    Args, TablesOptionTest,
    ::testing::Values(TablesCase{"Beside", {"--tables", "essay.txt"}, "out/report_collo_tables"},
                      TablesCase{"Last", {"essay.txt", "--tables"}, "out/report_collo_tables"},
                      TablesCase{"NamedWithEquals", {"--tables=mine", "essay.txt"}, "mine"},
                      TablesCase{"WithWorkbook", {"--workbook", "--tables", "essay.txt"}, "out/report_collo_tables"},
                      TablesCase{"NamedNext", {"--tables", "mine/sub", "essay.txt"}, "mine/sub"},
                      TablesCase{"MissingInputIsNoFolder", {"--tables", "gone.txt", "essay.txt"},
                                 "out/report_collo_tables", 1}),
    case_name<TablesCase>);

TEST_F(CliCommandsTest, TablesThatCannotBeWrittenExitWith1) {
  write_lists();
  dir.write("essay.txt", "make a decision\r\n");
  // A plain file under the folder's name makes creating the folder fail whatever rights the user
  // has.
  dir.write("blocked", "a file where the folder should be");
  EXPECT_EQ(run({"profile", "--root", "lists", "--out", "r", "--tables=blocked", "essay.txt"}), 1);
  EXPECT_EQ(err.str().rfind("error: ", 0), 0u) << err.str();
  EXPECT_NE(err.str().find("blocked"), std::string::npos) << err.str();
}

TEST_F(CliCommandsTest, KwicKeepsTheHitsAskedForATypeInContext) {
  write_lists();
  dir.write("essay.txt", "First we make a decision.\r\nThen we\r\nmake a decision again.\r\n");
  EXPECT_EQ(run({"profile", "--root", "lists", "--out", "r", "--kwic", "k.tsv", "--hits-per-type", "1", "--tables",
                 "essay.txt"}),
            0)
      << err.str();
  // The context runs past the line ends, each shown as one blank, and still holds the second
  // occurrence although that gets no row of its own.
  const std::string expected =
      "list\ttype\tfile\tline\tleft_context\thit\tright_context\n"
      "1\tmake a decision\tessay.txt\t1\tFirst we \tmake a decision\t. Then we make a decision again. \n";
  EXPECT_EQ(dir.read("k.tsv"), expected);
  // With --tables the same hits are also written to the tables' folder, byte for byte.
  EXPECT_EQ(dir.read("r_collo_tables/kwic.tsv"), expected);
}

}  // namespace
}  // namespace brixtel::cli
