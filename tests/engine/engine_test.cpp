// The run driver's own checks and file handling: list checks and the rename
// offer, file list cleaning, taking files, naming and opening the result
// file, the scratch files, and the runs that stop before any scan.
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "FakeHost.h"
#include "TempDir.h"
#include "io/IoError.h"

namespace brixtel {
namespace {

// GoogleTest puts the returned name into the test's own name, so each case name in a suite must be
// unique and made of letters, digits or underscores. Deduced for a row type that has a name
// member.
template <typename Case>
std::string case_name(const ::testing::TestParamInfo<Case>& row) {
  return row.param.name;
}

class EngineTest : public ::testing::Test {
 protected:
  // The first folder is where the lists are looked for, the second is where the scratch files go.
  // One temp folder serves as both here; a later test gives an engine two different ones to tell
  // them apart.
  EngineTest() : engine(host, dir.path(), dir.path()) {}

  // Lists are numbered from 1 without gaps. Three lists satisfy the default settings; tests that
  // write fewer lower G_BASEWRDMAX or expect the missing ones to be reported.
  void write_lists(int count) {
    for (int n = 1; n <= count; ++n) dir.write("BaseCollo" + std::to_string(n) + ".txt", "make a decision\r\n");
  }
  RunContext& ctx() { return engine.context(); }
  FLAGS_REC& flags() { return ctx().state.FLAGS; }
  // The path ends in a separator, so a file name can be joined straight on: root() + "b.txt".
  std::string root() const { return dir.path(); }
  bool scratch_files_exist() const { return dir.exists("tree.dvp"); }

  // The order of these members matters. The engine is built from the folder and the host, so it
  // must be declared after them; it is then also destroyed first, while both still exist.
  test::TempDir dir;
  test::FakeHost host;
  Engine engine;
};

TEST_F(EngineTest, SetupWithAllListsPresentCreatesScratchFilesAndResetsTheRun) {
  write_lists(3);
  // List two is written to disk but switched off, so the BASETWO check below shows that the flag
  // follows the switch and not the file.
  ctx().settings.Basewrd2_on = false;
  ctx().settings.Udate_Basewords = true;
  // Left-overs as an earlier run might leave them. Each is set to something other than its reset
  // value, or the checks after set-up would pass without any reset.
  ctx().state.COUNTERS.TOTAL_COUNT = 7;
  ctx().state.COUNTERS.BASE_TYPE_FOUND[2] = 3;
  ctx().state.TYPE_RANGE_ARRAY[1] = 5;
  ctx().state.G_FILENUM = 4;
  ctx().trees.TYPE_TREE_ARRAY['m'] = 12;

  engine.SETUPRUN();

  EXPECT_FALSE(flags().ABORT);
  EXPECT_TRUE(flags().BASEONE);
  EXPECT_FALSE(flags().BASETWO);
  EXPECT_TRUE(flags().BASELISTS);
  EXPECT_TRUE(flags().UPDATE_BASE);
  EXPECT_FALSE(flags().ZERO_BASE);
  EXPECT_TRUE(flags().FAMILY_LIST);
  EXPECT_TRUE(flags().WRITE_NUMBERS);
  EXPECT_TRUE(scratch_files_exist());
  EXPECT_TRUE(engine.tree_file_open());
  EXPECT_EQ(ctx().state.COUNTERS.TOTAL_COUNT, 0);
  EXPECT_EQ(ctx().state.COUNTERS.BASE_TYPE_FOUND[2], 0);
  EXPECT_EQ(ctx().state.TYPE_RANGE_ARRAY[1], 0);
  // An empty slot of this array is -1, unlike the counters, which go back to 0.
  EXPECT_EQ(ctx().trees.TYPE_TREE_ARRAY['m'], -1);
  EXPECT_EQ(ctx().store.SIZEOFTREE, 0);
  // The file number runs on over batch files: set-up leaves it alone.
  EXPECT_EQ(ctx().state.G_FILENUM, 4);
  // The class table is built: letters are class 2.
  EXPECT_EQ(ctx().G_VALID_CHARS['a'], 2);
  EXPECT_TRUE(host.pane.empty());
  EXPECT_TRUE(host.questions.empty());
}

struct ListCheckCase {
  const char* name;
  std::vector<std::string> present;  // list files written
  int lists;                          // G_BASEWRDMAX
  bool on[3];                         // "Basecollo1 On" .. "Basecollo3 On"
  // Drives three checks at once: the lines expected in the pane, whether ABORT is set, and whether
  // the scratch files may exist.
  std::vector<int> reported;          // lists logged as not found
};

// EngineTest already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class ListCheckTest : public EngineTest, public ::testing::WithParamInterface<ListCheckCase> {};

TEST_P(ListCheckTest, MissingActiveListsAreEachReportedAndStopTheRun) {
  const ListCheckCase& c = GetParam();
  for (const std::string& name : c.present) dir.write(name, "take part\r\n");
  ctx().G_BASEWRDMAX = c.lists;
  ctx().settings.Basewrd1_on = c.on[0];
  ctx().settings.Basewrd2_on = c.on[1];
  ctx().settings.Basewrd3_on = c.on[2];

  engine.SETUPRUN();

  // The whole pane is compared, so the order of the lines counts and an extra line fails too. With
  // lists 1 and 3 missing, two lines are expected, list 1 first: the check goes on after the first
  // missing list.
  std::vector<std::string> expected;
  for (const int n : c.reported)
    expected.push_back("ERROR " + root() + "BaseCollo" + std::to_string(n) + ".txt not found, cannot run");
  EXPECT_EQ(host.pane, expected);
  EXPECT_EQ(flags().ABORT, !c.reported.empty());
  EXPECT_EQ(scratch_files_exist(), c.reported.empty());
  // No case leaves a file with a name close to a missing list's, so there is nothing to offer for
  // renaming.
  EXPECT_TRUE(host.questions.empty());
}

// Only lists one to three have a switch. With 4 lists in use and the switches on, a missing list
// four is reported. With 5 in use and all three switches off, nothing is reported, not even lists
// four and five, and set-up goes on to create the scratch files.
INSTANTIATE_TEST_SUITE_P(
    Lists, ListCheckTest,
    ::testing::Values(
        ListCheckCase{"AllPresent", {"BaseCollo1.txt", "BaseCollo2.txt", "BaseCollo3.txt"}, 3, {true, true, true}, {}},
        ListCheckCase{"NamesMatchIgnoringCase", {"basecollo1.TXT", "BASECOLLO2.txt", "Basecollo3.txt"}, 3,
                      {true, true, true}, {}},
        ListCheckCase{"EveryMissingListIsReported", {"BaseCollo2.txt"}, 3, {true, true, true}, {1, 3}},
        ListCheckCase{"SwitchedOffListIsNotChecked", {"BaseCollo1.txt", "BaseCollo3.txt"}, 3, {true, false, true}, {}},
        ListCheckCase{"ListFourHasNoSwitch", {"BaseCollo1.txt", "BaseCollo2.txt", "BaseCollo3.txt"}, 4,
                      {true, true, true}, {4}},
        ListCheckCase{"AllSwitchesOffChecksNoList", {}, 5, {false, false, false}, {}},
        ListCheckCase{"NoListsInUse", {}, 0, {true, true, true}, {}}),
    case_name<ListCheckCase>);

TEST_F(EngineTest, MisnamedListIsRenamedWhenTheUserAgrees) {
  write_lists(3);
  std::filesystem::remove(dir.file("BaseCollo2.txt"));
  dir.write("BaseCollo2.txt.txt", "take part\r\n");
  // Two files could pass for list two. Upper-case "B" sorts before lower-case "b", so
  // BaseCollo2.txt.txt is the one offered, and the single question shows that the second candidate
  // is not asked about.
  dir.write("basecollo2.zip", "");  // later in byte order
  host.answers = {true};

  engine.SETUPRUN();

  ASSERT_EQ(host.questions.size(), 1u);
  EXPECT_EQ(host.questions[0],
            "The file BaseCollo2.txt\rseems to be called: BaseCollo2.txt.txt\rWould you like me to fix this?");
  EXPECT_FALSE(flags().ABORT);
  EXPECT_EQ(dir.read("BaseCollo2.txt"), "take part\r\n");
  EXPECT_FALSE(dir.exists("BaseCollo2.txt.txt"));
  EXPECT_TRUE(host.pane.empty());
}

// No answer is queued, and the test relies on the host then declining. The misnamed file must stay
// as it is, and the list counts as missing just as if nothing like it had been found.
TEST_F(EngineTest, MisnamedListRefusedStopsTheRun) {
  write_lists(1);
  dir.write("basecollo2", "take part\r\n");  // no extension at all
  // In byte order this name comes before basecollo2, so it would be the one in the question if it
  // were taken for list two.
  dir.write("BaseCollo22.txt", "");          // another list's name, never offered
  ctx().G_BASEWRDMAX = 2;

  engine.SETUPRUN();

  ASSERT_EQ(host.questions.size(), 1u);
  EXPECT_NE(host.questions[0].find("seems to be called: basecollo2\r"), std::string::npos);
  EXPECT_TRUE(flags().ABORT);
  EXPECT_TRUE(dir.exists("basecollo2"));
  EXPECT_EQ(host.pane, std::vector<std::string>{"ERROR " + root() + "BaseCollo2.txt not found, cannot run"});
}

TEST_F(EngineTest, FailedRenameIsReportedBeforeTheNotFoundLine) {
  write_lists(1);
  ctx().G_BASEWRDMAX = 2;
  dir.write("BaseCollo2.old", "take part\r\n");
  // The folder has a file in it, so it cannot be replaced by the renamed list. It does not count
  // as the list itself either, although its name fits: the not-found line still follows.
  dir.write("BaseCollo2.txt/keep", "");  // a folder in the way of the rename
  host.answers = {true};

  engine.SETUPRUN();

  EXPECT_TRUE(flags().ABORT);
  EXPECT_EQ(host.pane, (std::vector<std::string>{"ERROR Couldn't Rename BaseCollo2.oldcannot run",
                                                 "ERROR " + root() + "BaseCollo2.txt not found, cannot run"}));
}

TEST_F(EngineTest, UnknownNameGetsNoQuestion) {
  // True means that the list is still missing. The folder is empty, so there is no similar name to
  // ask about. The name is passed without its extension.
  EXPECT_TRUE(engine.FAILEDTOFINDFILE(root(), "BaseCollo7"));
  EXPECT_TRUE(host.questions.empty());
}

// The box texts also decide the expected ABORT: a case with a box must stop the run, a case
// without one must not, however many lines were removed.
struct CleanCase {
  const char* name;
  std::vector<std::string> lines;  // "@" stands for the temp folder
  bool batch;
  std::vector<std::string> kept;
  std::vector<std::string> pane;
  std::vector<std::string> boxes;
};

class CleanFileListTest : public EngineTest, public ::testing::WithParamInterface<CleanCase> {
 protected:
  std::vector<std::string> expand(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    // Each line is taken by copy, so the table of cases is left unchanged. Lines without the mark,
    // such as the empty one, pass through as they are.
    for (std::string line : lines) {
      for (size_t at = line.find('@'); at != std::string::npos; at = line.find('@'))
        line.replace(at, 1, root());
      out.push_back(line);
    }
    return out;
  }
};

TEST_P(CleanFileListTest, RemovesUnusableLinesAndStopsWhenNoneIsLeft) {
  const CleanCase& c = GetParam();
  dir.write("a.txt", "x");
  dir.write("b.txt", "x");
  dir.write("sub/c.txt", "x");
  // The result name points at a file that exists, so a line leading to it is refused for being the
  // result and not for being missing.
  ctx().G_SAVENAME = root() + "b.txt";
  ctx().settings.BatchFiles = c.batch;
  host.files = expand(c.lines);

  engine.CLEAN_FILE_LIST();

  EXPECT_EQ(host.files, expand(c.kept));
  EXPECT_EQ(host.pane, expand(c.pane));
  EXPECT_EQ(host.messages, c.boxes);
  EXPECT_EQ(flags().ABORT, !c.boxes.empty());
}

const char* const kNoFiles = "No files selected for processing, cannot run";

// Two missing files stand side by side so that removing the first must not make the loop pass over
// the second. A list empty from the start and a list emptied by cleaning show the same box but log
// different lines. For an empty line the name in the message is empty, which leaves two blanks
// after ERROR.
INSTANTIATE_TEST_SUITE_P(
    FileList, CleanFileListTest,
    ::testing::Values(
        CleanCase{"EmptyList", {}, false, {}, {"ERROR No Files selected for processing cannot run"}, {kNoFiles}},
        CleanCase{"MissingFilesBeforeAnExistingOne",
                  {"@gone1.txt", "@gone2.txt", "@a.txt"},
                  false,
                  {"@a.txt"},
                  {"ERROR @gone1.txt not found", "ERROR @gone2.txt not found"},
                  {}},
        CleanCase{"EmptyLineIsNotFound", {"@a.txt", "", "@sub/c.txt"}, false, {"@a.txt", "@sub/c.txt"},
                  {"ERROR  not found"}, {}},
        CleanCase{"FolderIsNoInputFile", {"@sub", "@a.txt"}, false, {"@a.txt"},
                  {"ERROR @sub is not a regular file"}, {}},
        CleanCase{"ResultFileIsNoInput", {"@b.txt", "@a.txt"}, false, {"@a.txt"},
                  {"ERROR @b.txt same as results file"}, {}},
        // The result is compared by the file a name leads to, not by its text.
        CleanCase{"ResultNameComparedByFile", {"@sub/../b.txt", "@a.txt"}, false, {"@a.txt"},
                  {"ERROR @sub/../b.txt same as results file"}, {}},
        CleanCase{"NothingLeft",
                  {"@gone.txt", "@b.txt"},
                  false,
                  {},
                  {"ERROR @gone.txt not found", "ERROR @b.txt same as results file",
                   "ERROR No File\ts selected for processing cannot run"},
                  {kNoFiles}}),
    case_name<CleanCase>);

TEST_F(EngineTest, AnyNumberOfFilesIsTakenCombinedOrInBatch) {
  dir.write("a.txt", "x");
  for (const bool batch : {false, true}) {
    ctx().settings.BatchFiles = batch;
    // One name repeated 100000 times: duplicates are kept, and the full number must come through
    // in both modes. The list is filled anew for each round.
    host.files.assign(100000, root() + "a.txt");
    engine.CLEAN_FILE_LIST();
    EXPECT_FALSE(flags().ABORT) << batch;
    EXPECT_EQ(host.file_list().size(), 100000U) << batch;
  }
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(host.pane.empty());
}

TEST_F(EngineTest, FilesAreTakenInOrderUpToAnEmptyLine) {
  host.files = {"one.txt", "two.txt", "", "four.txt"};
  std::string FN;
  // The number counts the files taken so far, so it is also the index of the next one. From 0 it
  // gives one.txt and becomes 1, then two.txt and 2. At index 2 the empty line ends the taking:
  // the name is emptied, the number stays 2, and four.txt is not reached.
  int32_t G_FILENUM = 0;
  ASSERT_TRUE(engine.GET_A_FILE(FN, G_FILENUM));
  EXPECT_EQ(FN, "one.txt");
  EXPECT_EQ(G_FILENUM, 1);
  ASSERT_TRUE(engine.GET_A_FILE(FN, G_FILENUM));
  EXPECT_EQ(FN, "two.txt");
  EXPECT_FALSE(engine.GET_A_FILE(FN, G_FILENUM));
  EXPECT_EQ(FN, "");
  EXPECT_EQ(G_FILENUM, 2);

  // Past the end of the four lines the call fails in the same way and leaves the number alone.
  G_FILENUM = 4;
  EXPECT_FALSE(engine.GET_A_FILE(FN, G_FILENUM));
  EXPECT_EQ(G_FILENUM, 4);
}

TEST_F(EngineTest, CombinedResultFileIsCreatedOnceAndKeptOpen) {
  dir.write("result.txt", "old content");
  ctx().G_SAVENAME = dir.file("result.txt");
  ASSERT_TRUE(engine.OPEN_SAVE_FILE());
  ctx().OUTFILE->write_line("first file");
  // The second call must find the file open and leave it so. Creating it again would lose the line
  // written in between. The old content is gone because the new file takes the place of the old
  // one at closing.
  ASSERT_TRUE(engine.OPEN_SAVE_FILE());
  ctx().OUTFILE->close();
  EXPECT_EQ(dir.read("result.txt"), "first file\r\n");
  EXPECT_TRUE(host.result_names.empty());
}

TEST_F(EngineTest, CombinedRunWithoutResultNameStops) {
  // G_SAVENAME was not set. The user is told twice, in a message box and in the pane, with
  // different wording.
  EXPECT_FALSE(engine.OPEN_SAVE_FILE());
  EXPECT_TRUE(flags().ABORT);
  EXPECT_EQ(host.messages, std::vector<std::string>{"No save file selected, cannot run"});
  EXPECT_EQ(host.pane, std::vector<std::string>{"ERROR Save File not set, cannot run"});
}

TEST_F(EngineTest, BatchResultIsNamedAfterTheCurrentInputFile) {
  ctx().settings.BatchFiles = true;
  // The name chosen by the user does not hold in batch mode: it is overwritten with one made from
  // the input file.
  ctx().G_SAVENAME = dir.file("chosen_collo.txt");
  host.files = {dir.file("a.txt"), dir.file("essay.v2.doc")};
  // The number counts from 1, so 2 stands for the second file, essay.v2.doc. In the name made from
  // it "_collo" stands before both dots and .doc has become .txt.
  ctx().state.G_FILENUM = 2;

  ASSERT_TRUE(engine.OPEN_SAVE_FILE());

  EXPECT_EQ(ctx().G_SAVENAME, dir.file("essay_collo.v2_collo.txt"));
  EXPECT_EQ(host.result_names, std::vector<std::string>{dir.file("essay_collo.v2_collo.txt")});
  // Written beside its name until the report closes it.
  EXPECT_TRUE(std::filesystem::exists(partial_name(dir.file("essay_collo.v2_collo.txt"))));
  ctx().OUTFILE->close();
  EXPECT_TRUE(dir.exists("essay_collo.v2_collo.txt"));
}

TEST_F(EngineTest, ClosingTheScratchFilesDeletesThemAndLeavesTheResultFile) {
  write_lists(3);
  engine.SETUPRUN();
  ctx().G_SAVENAME = dir.file("r.txt");
  ASSERT_TRUE(engine.OPEN_SAVE_FILE());

  // The result file has to survive this call, still open. The second call below must do no harm,
  // so callers need not know whether the scratch files were closed before.
  engine.CLOSE_TEMP_FILES();

  EXPECT_FALSE(dir.exists("tree.dvp"));
  EXPECT_FALSE(engine.tree_file_open());
  EXPECT_TRUE(ctx().OUTFILE->is_open());
  engine.CLOSE_TEMP_FILES();  // nothing left to close
}

// No list is written, so set-up sets ABORT, yet the file list is cleaned all the same. The user
// sees the missing lists and the bad input files after one attempt, lists first.
TEST_F(EngineTest, RunStoppedByAMissingListStillCleansTheFileList) {
  host.files = {dir.file("gone.txt")};
  EXPECT_FALSE(engine.PROCESS_FILESCLICK());
  EXPECT_EQ(host.pane, (std::vector<std::string>{"ERROR " + root() + "BaseCollo1.txt not found, cannot run",
                                                 "ERROR " + root() + "BaseCollo2.txt not found, cannot run",
                                                 "ERROR " + root() + "BaseCollo3.txt not found, cannot run",
                                                 "ERROR " + dir.file("gone.txt") + " not found",
                                                 "ERROR No File\ts selected for processing cannot run"}));
  EXPECT_FALSE(dir.exists("tree.dvp"));
}

TEST_F(EngineTest, ScratchFilesOfARunStoppedBeforeScanningLiveUntilTheEngineEnds) {
  // A folder of its own for the scratch files. The inner block ends the engine's life before the
  // last check, which shows that its destructor deletes what the stopped run left open.
  test::TempDir work;
  {
    test::FakeHost other_host;
    Engine other(other_host, dir.path(), work.path());
    write_lists(3);
    EXPECT_FALSE(other.PROCESS_FILESCLICK());  // no input files
    EXPECT_EQ(other_host.messages, std::vector<std::string>{kNoFiles});
    EXPECT_TRUE(work.exists("tree.dvp"));
    EXPECT_TRUE(other.tree_file_open());
    EXPECT_FALSE(work.exists("temp$$$.dvp"));  // no run writes it
  }
  EXPECT_FALSE(work.exists("tree.dvp"));
}

TEST_F(EngineTest, CombinedRunWithoutResultNameScansNothingAndDeletesScratchFiles) {
  write_lists(3);
  dir.write("a.txt", "make a decision\r\n");
  host.files = {dir.file("a.txt")};

  EXPECT_FALSE(engine.PROCESS_FILESCLICK());

  EXPECT_EQ(host.messages, std::vector<std::string>{"No save file selected, cannot run"});
  EXPECT_EQ(host.pane, std::vector<std::string>{"ERROR Save File not set, cannot run"});
  // The first input file is taken before the result file is opened, so the number is already 1
  // although nothing was scanned. Unlike a run without input files, this one deletes its scratch
  // files itself.
  EXPECT_EQ(ctx().state.G_FILENUM, 1);
  EXPECT_EQ(ctx().store.SIZEOFTREE, 0);
  EXPECT_FALSE(dir.exists("tree.dvp"));
  EXPECT_FALSE(dir.exists("temp$$$.dvp"));
}

TEST_F(EngineTest, FileErrorAbandonsTheRunAndTheNextRunStartsAfresh) {
  write_lists(3);
  dir.write("a.txt", "make a decision\r\n");
  host.files = {dir.file("a.txt")};
  // The folder does not exist, so opening the result fails. This comes out as an IoError and not
  // as a false return, which is kept for runs stopped by a check.
  ctx().G_SAVENAME = dir.file("no/such/folder/r.txt");
  EXPECT_THROW(engine.PROCESS_FILESCLICK(), IoError);

  // Only the result name is changed. The lists and the file list stay as they were, so the second
  // run succeeds only if the abandoned one left nothing behind that blocks it.
  ctx().G_SAVENAME = dir.file("r.txt");
  EXPECT_TRUE(engine.PROCESS_FILESCLICK());
  EXPECT_TRUE(dir.exists("r.txt"));
  EXPECT_FALSE(dir.exists("tree.dvp"));
  EXPECT_FALSE(dir.exists("temp$$$.dvp"));
}

}  // namespace
}  // namespace brixtel
