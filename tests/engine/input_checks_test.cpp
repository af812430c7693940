// What a run makes of the names it is given: files compared by identity,
// folders expanded to their text files without the program's own outputs,
// inputs that are missing or not regular files passed over by name, binary
// inputs warned of, and a result file that is an input, a list or the
// letter settings file refused.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "TempDir.h"
#include "core/InputFolders.h"
#include "engine/Engine.h"
#include "engine/InputCheck.h"
#include "engine/OutputClash.h"
#include "io/FileIdentity.h"

namespace brixtel {
namespace {

namespace fs = std::filesystem;

// Follows the names given to a run from single comparisons with same_file, through folder
// expansion, to whole runs of an Engine and the check made before one. InputChecksTest sets up
// lists, an essay and a result name in a temporary folder; its tests fill host.files, call
// PROCESS_FILESCLICK and read the outcome. Notes on single inputs arrive in host.pane, the refusal
// of a whole run in host.messages, and the count of collocations in the result file shows which
// inputs were profiled.
struct IdentityCase {
  const char* name;
  const char* other;  // a name for "a.txt", or for another file
  bool same;
};

class SameFileTest : public ::testing::TestWithParam<IdentityCase> {
 protected:
  SameFileTest() {
    dir.write("a.txt", "a");
    // The same byte as in a.txt, so that only the identity of the files can tell them apart.
    dir.write("b.txt", "a");
    // This file is here to create the folder sub, which the name "sub/../a.txt" passes through.
    dir.write("sub/x", "");
    fs::create_hard_link(dir.file("a.txt"), dir.file("hard.txt"));
    if (test::kLinksAndModes) fs::create_symlink(dir.file("a.txt"), dir.file("soft.txt"));
  }
  test::TempDir dir;
};

TEST_P(SameFileTest, NamesAreComparedByTheFileTheyLeadTo) {
  // The table of cases is the same on each platform, so the row that needs a symbolic link is
  // skipped here.
  if (!test::kLinksAndModes && std::string(GetParam().other) == "soft.txt")
    GTEST_SKIP() << "no symbolic links on Windows";
  EXPECT_EQ(same_file(dir.file("a.txt"), dir.file(GetParam().other)), GetParam().same);
}

INSTANTIATE_TEST_SUITE_P(Names, SameFileTest,
                         ::testing::Values(IdentityCase{"SameName", "a.txt", true},
                                           IdentityCase{"OtherSpelling", "sub/../a.txt", true},
                                           IdentityCase{"HardLink", "hard.txt", true},
                                           IdentityCase{"SymbolicLink", "soft.txt", true},
                                           IdentityCase{"SameBytesOtherFile", "b.txt", false},
                                           IdentityCase{"Missing", "none.txt", false}),
                         [](const ::testing::TestParamInfo<IdentityCase>& row) { return std::string(row.param.name); });

TEST(InputFoldersTest, FolderGivesItsTextFilesAndPassesOverTheProgramsOwn) {
  if (!test::kLinksAndModes) GTEST_SKIP() << "no symbolic links or file modes on Windows";
  test::TempDir dir;
  // Of these nine files three are inputs, and notes.doc is no text file. The other five are the
  // program's own: result_collo.txt, BaseCollo1.txt, basecollo_new.txt, essay_collo.txt, and
  // notes.txt, which counts because of the folder it lies in.
  for (const char* name : {"corpus/b.txt", "corpus/A.TXT", "corpus/notes.doc", "corpus/sub/c.txt",
                           "corpus/result_collo.txt", "corpus/BaseCollo1.txt", "corpus/basecollo_new.txt",
                           "corpus/sub/essay_collo.txt", "corpus/essay_collo_tables/notes.txt"})
    dir.write(name, "text");
  // A link back up is not followed round for ever.
  fs::create_directory_symlink(dir.file("corpus"), dir.file("corpus/sub/loop"));
  const ExpandedInputs expanded = expand_input_names({dir.file("one.txt"), dir.file("corpus")});
  // one.txt was never written and still comes through, because expansion leaves missing files to
  // later checks. Inside the folder A.TXT comes before b.txt, and its extension counts in capitals
  // too.
  EXPECT_EQ(expanded.files, (std::vector<std::string>{dir.file("one.txt"), dir.file("corpus/A.TXT"),
                                                      dir.file("corpus/b.txt"), dir.file("corpus/sub/c.txt")}));
  EXPECT_EQ(expanded.notes,
            std::vector<std::string>{"Passed over 5 of this program's own files in " + dir.file("corpus")});
}

class InputChecksTest : public ::testing::Test {
 protected:
  InputChecksTest() {
    for (int n = 1; n <= 3; ++n) dir.write("BaseCollo" + std::to_string(n) + ".txt", "make a decision\r\n");
    dir.write("essay.txt", "We make a decision.\r\n");
    ctx().G_SAVENAME = dir.file("result_collo.txt");
  }
  RunContext& ctx() { return engine.context(); }
  // Each line gets a line feed, so a search that ends in one also checks that the message stops
  // there.
  std::string pane() const {
    std::string text;
    for (const std::string& line : host.pane) text += line + "\n";
    return text;
  }

  test::TempDir dir;
  test::FakeHost host;
  // The engine is built from the host and the folder, so it has to be declared after both: members
  // are initialised in the order of their declaration.
  Engine engine{host, dir.path(), dir.path()};
};

TEST_F(InputChecksTest, MissingAndNonRegularInputsArePassedOverByName) {
#ifdef _WIN32
  GTEST_SKIP() << "needs a named pipe in a folder (mkfifo), which Windows file systems do not hold";
#else
  // Opening a pipe to read waits until somebody writes to it, so a run that did not check the kind
  // of file first would hang here.
  ASSERT_EQ(::mkfifo(dir.file("pipe.txt").c_str(), 0600), 0);
#endif
  // A folder whose name ends like a text file, so the name alone cannot settle what it is.
  fs::create_directory(dir.file("folder.txt"));
  host.files = {dir.file("essay.txt"), dir.file("revew.txt"), dir.file("pipe.txt"), dir.file("folder.txt")};

  EXPECT_TRUE(engine.PROCESS_FILESCLICK());

  const std::string log = pane();
  EXPECT_NE(log.find("ERROR " + dir.file("revew.txt") + " not found\n"), std::string::npos) << log;
  EXPECT_NE(log.find("ERROR " + dir.file("pipe.txt") + " is not a regular file\n"), std::string::npos) << log;
  EXPECT_NE(log.find("ERROR " + dir.file("folder.txt") + " is not a regular file\n"), std::string::npos) << log;
  // The names passed over are kept in the order in which they were given.
  EXPECT_EQ(engine.inputs_passed_over(),
            (std::vector<std::string>{dir.file("revew.txt"), dir.file("pipe.txt"), dir.file("folder.txt")}));
  // The one collocation comes from essay.txt: the bad names do not stop the run.
  EXPECT_NE(dir.read("result_collo.txt").find(" \tNumber of collocations: 1\r\n"), std::string::npos);
}

TEST_F(InputChecksTest, BinaryInputIsWarnedOfAndStillProfiled) {
  // The length is given because the text has a zero byte in it: 16 characters up to the line feed
  // and three more bytes make 19.
  dir.write("image.txt", std::string("make a decision\n\0\x01\x02", 19));
  host.files = {dir.file("image.txt")};
  EXPECT_TRUE(engine.PROCESS_FILESCLICK());
  EXPECT_NE(pane().find("WARNING " + dir.file("image.txt") + " looks like a binary file\n"), std::string::npos);
  EXPECT_NE(dir.read("result_collo.txt").find(" \tNumber of collocations: 1\r\n"), std::string::npos);
  // A binary file is only warned of, so it must not be listed among the inputs passed over.
  EXPECT_TRUE(engine.inputs_passed_over().empty());
}

TEST_F(InputChecksTest, InputNamedOtherwiseThanTheResultIsStillTheResult) {
  dir.write("result_collo.txt", "We make a decision.\r\n");
  // The added "./" makes the two names differ as text, so only a comparison of the files
  // themselves finds the clash.
  host.files = {dir.file("essay.txt"), dir.path() + "./result_collo.txt"};
  EXPECT_TRUE(engine.PROCESS_FILESCLICK());
  EXPECT_NE(pane().find("ERROR " + dir.path() + "./result_collo.txt same as results file\n"), std::string::npos);
  // The old result text holds the entry as well, so counting it as an input would give 2.
  EXPECT_NE(dir.read("result_collo.txt").find(" \tNumber of collocations: 1\r\n"), std::string::npos);
}

TEST_F(InputChecksTest, ResultThatIsAListOrTheSettingsFileIsRefused) {
  if (!test::kLinksAndModes) GTEST_SKIP() << "no symbolic links or file modes on Windows";
  dir.write("tolvane.txt", "");
  dir.write("reference/ref.txt", "We make a decision.\r\n");
  // The result name will be a link to a list, and writing through it would overwrite that list.
  fs::create_symlink(dir.file("BaseCollo2.txt"), dir.file("link_collo.txt"));
  host.files = {dir.file("essay.txt")};
  // A folder of reference files stands for its files.
  ctx().settings.reference_files = {dir.file("reference")};
  struct Clash {
    std::string result;
    std::string refusal;
  };
  // Each row hides the clash in another way: behind a link, behind "./", and behind capitals.
  // Where case matters REF.TXT does not exist at all, and it is refused even so. The refusal names
  // the protected file by its own name, not by the one given for the result.
  for (const Clash& c : {Clash{dir.file("link_collo.txt"), "the base list " + dir.file("BaseCollo2.txt")},
                         Clash{dir.path() + "./tolvane.txt", "the letter settings file " + dir.file("tolvane.txt")},
                         Clash{dir.file("reference/REF.TXT"), "the reference file " + dir.file("reference/ref.txt")}}) {
    const std::string expected = "The result file " + c.result + " is " + c.refusal;
    ctx().G_SAVENAME = c.result;
    // The check is called by itself first and gives the bare sentence; the run below adds ",
    // cannot run" to it.
    EXPECT_EQ(output_clash(ctx(), host.files), expected);
    // The run driver refuses it too, before opening it.
    host.pane.clear();
    // Cleared in each round, so that the comparison below sees the messages of this run alone.
    host.messages.clear();
    EXPECT_FALSE(engine.PROCESS_FILESCLICK());
    EXPECT_EQ(host.messages, std::vector<std::string>{expected + ", cannot run"});
  }
  // Opening any of these for the result would have emptied it, so unchanged contents show that the
  // refusal came first.
  EXPECT_EQ(dir.read("BaseCollo2.txt"), "make a decision\r\n");
  EXPECT_EQ(dir.read("tolvane.txt"), "");
  EXPECT_EQ(dir.read("essay.txt"), "We make a decision.\r\n");
  EXPECT_EQ(dir.read("reference/ref.txt"), "We make a decision.\r\n");
  ctx().G_SAVENAME = dir.path() + "./essay.txt";
  EXPECT_EQ(output_clash(ctx(), host.files),
            "The result file " + dir.path() + "./essay.txt is the input file " + dir.file("essay.txt"));
  ctx().G_SAVENAME = dir.file("new_collo.txt");
  // An empty string means that there is no clash.
  EXPECT_EQ(output_clash(ctx(), host.files), "");
}

TEST_F(InputChecksTest, BatchRunWhoseResultsShareANameWritesNothing) {
  dir.write("essay.TXT", "We make a decision.\r\n");
  host.files = {dir.file("essay.txt"), dir.file("essay.TXT")};
  ctx().settings.BatchFiles = true;
  EXPECT_FALSE(engine.PROCESS_FILESCLICK());
  const std::string result = dir.file("essay_collo.txt");
  EXPECT_EQ(host.messages, std::vector<std::string>{"The result file " + result + " of " + dir.file("essay.TXT") +
                                                    " is the result file " + result + " of " + dir.file("essay.txt") +
                                                    ", cannot run"});
  // Neither input may be profiled before the clash is found, so not even the first result exists.
  EXPECT_FALSE(dir.exists("essay_collo.txt"));
  EXPECT_FALSE(dir.exists("tree.dvp"));
}

// The window's check before a run: missing names and later listings of one
// file (by any name that leads to it) apart from the files to profile.
TEST(CheckInputsTest, MissingAndDoubledNamesAreSetApart) {
  if (!test::kLinksAndModes) GTEST_SKIP() << "no symbolic links or file modes on Windows";
  test::TempDir dir;
  dir.write("a.txt", "x");
  dir.write("b.txt", "y");
  fs::create_symlink(dir.file("a.txt"), dir.file("link.txt"));
  // The link itself exists but leads nowhere, and it has to count as missing.
  fs::create_symlink(dir.file("gone.txt"), dir.file("dangling.txt"));
  // In order the names are kept, missing, empty, kept, three times doubled, and missing. The empty
  // name appears in none of the lists.
  const InputCheck check = check_inputs({dir.file("a.txt"), dir.file("corus/c.txt"), "", dir.file("b.txt"),
                                         dir.path() + "./a.txt", dir.file("link.txt"), dir.file("b.txt"),
                                         dir.file("dangling.txt")});
  EXPECT_EQ(check.missing, (std::vector<std::string>{dir.file("corus/c.txt"), dir.file("dangling.txt")}));
  EXPECT_EQ(check.doubled,
            (std::vector<std::string>{dir.path() + "./a.txt", dir.file("link.txt"), dir.file("b.txt")}));
  EXPECT_EQ(check.kept, (std::vector<std::string>{dir.file("a.txt"), dir.file("b.txt")}));
  // This list drops only the later listings: missing names stay, in the order given, so it has
  // four names where kept has two.
  EXPECT_EQ(check.without_doubles, (std::vector<std::string>{dir.file("a.txt"), dir.file("corus/c.txt"),
                                                             dir.file("b.txt"), dir.file("dangling.txt")}));
  EXPECT_FALSE(check.clean());
  // Two different files that both exist leave nothing to report.
  EXPECT_TRUE(check_inputs({dir.file("a.txt"), dir.file("b.txt")}).clean());
}

}  // namespace
}  // namespace brixtel
