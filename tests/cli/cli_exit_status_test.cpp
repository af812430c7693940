// Exit statuses and standard error of the commands, run in-process: inputs
// that cannot be profiled, lists that do not exist, refusals, a result file
// that is an input or a list under another name, folder arguments.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <utility>

#include "CliTest.h"
#include "SystemNames.h"

namespace brixtel::cli {
namespace {

namespace fs = std::filesystem;

// Holds one entry of list 1 and one of list 2, so a profiled copy adds two collocations: one copy
// gives 2 in the tests below, two copies give 4. It is also what an untouched input must still
// read as.
constexpr const char* kEssay = "They make a decision and take part.\n";

// One command line with the status and error line it must give. name also becomes the test's name,
// so it has to be unique and hold only letters, digits and underscores. prepare may be null where
// the files of SetUp will do.
struct StatusCase {
  const char* name;
  std::function<void(const test::TempDir&)> prepare;
  std::vector<std::string> args;
  int status;
  // A whole line of standard error: "@ROOT@" for the folder, "@FULL_ROOT@"
  // for it as the system writes it out in full (joined with "\" on Windows).
  const char* err_line;
};

// A named pipe in a folder, which Windows file systems do not hold.
#ifdef _WIN32
void make_fifo(const test::TempDir&) {}
constexpr bool kNamedPipes = false;
#else
// A failed ASSERT_EQ only returns from this function, so the test body still goes on to run the
// command; the failure is recorded all the same.
void make_fifo(const test::TempDir& d) { ASSERT_EQ(::mkfifo(d.file("pipe.txt").c_str(), 0600), 0); }
constexpr bool kNamedPipes = true;
#endif

// Serves both the rows of the table and the TEST_F cases further down, which start from the same
// four files but must not call GetParam, as they carry no parameter.
class ExitStatusTest : public test::CliTest, public ::testing::WithParamInterface<StatusCase> {
 protected:
  void SetUp() override {
    CliTest::SetUp();
    dir.write("BaseCollo1.txt", "make a decision\t0\r\n");
    dir.write("BaseCollo2.txt", "take part\r\n");
    dir.write("BaseCollo3.txt", "look up\r\n");
    dir.write("essay.txt", kEssay);
  }
};

// Prepares the folder, runs the command once and looks for the expected line. The checks on lists,
// essay and scratch files apply to every row, whatever its status, so a new row must not use a
// command that rightly changes BaseCollo1.txt or BaseCollo2.txt.
TEST_P(ExitStatusTest, StatusAndStandardErrorSayWhatHappened) {
  const StatusCase& c = GetParam();
  // The comparison goes through string_view because c.name is a plain pointer and == on it would
  // compare addresses. A row renamed in the table has to be renamed here too, or it is no longer
  // skipped.
  if (std::string_view(c.name) == "ResultIsAListThroughALink" && !test::kLinksAndModes)
    GTEST_SKIP() << "no symbolic links on Windows";
  if (std::string_view(c.name) == "FifoInput" && !kNamedPipes) GTEST_SKIP() << "no named pipes in folders on this system";
  if (c.prepare) c.prepare(dir);
  // Read after prepare, which may remove or rewrite a list, so that the comparison after the run
  // shows only what the command itself changed.
  const std::string lists_before = dir.read("BaseCollo1.txt") + dir.read("BaseCollo2.txt");

  EXPECT_EQ(run(c.args), c.status) << err.str();

  std::string line = c.err_line;
  for (const auto& [mark, folder] : {std::pair<std::string, std::string>{"@ROOT@", dir.path()},
                                     std::pair<std::string, std::string>{"@FULL_ROOT@", test::joined(dir.path())}}) {
    const size_t at = line.find(mark);
    if (at != std::string::npos) line.replace(at, mark.size(), folder);
  }
  // Newlines on both sides force a match of a whole line; the one put before err lets its first
  // line match too. Other lines may surround it.
  EXPECT_NE(("\n" + err.str()).find("\n" + line + "\n"), std::string::npos) << err.str();
  EXPECT_EQ(dir.read("BaseCollo1.txt") + dir.read("BaseCollo2.txt"), lists_before);
  EXPECT_EQ(dir.read("essay.txt"), kEssay);
  // Also covers the rows that name tree.dvp or temp$$$.dvp as an output: the refusal has to come
  // before either is created.
  EXPECT_FALSE(dir.exists("tree.dvp"));
  EXPECT_FALSE(dir.exists("temp$$$.dvp"));
  // A refused run writes nothing.
  if (c.status == 2) {
    // Status 1 gets no such check, since a run with a misspelt input still writes the result for
    // the others.
    EXPECT_FALSE(dir.exists("r_collo.txt"));
  }
}

void remove_list2(const test::TempDir& d) { fs::remove(d.file("BaseCollo2.txt")); }
void remove_lists_2_and_3(const test::TempDir& d) {
  remove_list2(d);
  fs::remove(d.file("BaseCollo3.txt"));
}
void link_to_list1(const test::TempDir& d) { fs::create_symlink(d.file("BaseCollo1.txt"), d.file("link_collo.txt")); }
// Written anew, as a rename that changes only the letter case does nothing under Wine.
void list1_in_lower_case(const test::TempDir& d) {
  // Removed first: where file names ignore case, writing basecollo1.txt over the old file would
  // keep the old spelling, and where they do not, both lists would stand side by side.
  fs::remove(fs_path(d.file("BaseCollo1.txt")));
  d.write("basecollo1.txt", "make a decision\t0\r\n");
}
void essays_in_folders(const test::TempDir& d) {
  // a and b hold equal file names, so with one --tables folder both ask for
  // out/essay_collo_tables. The names in c differ only in their extension and all lead to
  // c/essay_collo.txt.
  for (const char* name : {"a/essay.txt", "b/essay.txt", "c/essay.txt", "c/essay.TXT", "c/essay"}) d.write(name, kEssay);
}
void input_named_as_result(const test::TempDir& d) {
  d.write("corpus/x_collo.txt", kEssay);
  d.write("essay_copy.txt", kEssay);
}

// Rows expect 1 where an input, a list or the result's name is missing or unusable, 2 where an
// option's value is malformed or an output's name is refused, and 0 where the run only warns. A
// list name is refused even before the list exists: basecollo4.TXT counts as BaseCollo4.txt,
// though SetUp writes only lists 1 to 3. The last argument names each test after its row.
INSTANTIATE_TEST_SUITE_P(
    Commands, ExitStatusTest,
    ::testing::Values(
        StatusCase{"MisspeltInput", nullptr, {"profile", "--out", "r", "essay.txt", "revew.txt"}, 1,
                   "ERROR revew.txt not found"},
        StatusCase{"FifoInput", make_fifo, {"profile", "--out", "r", "essay.txt", "pipe.txt"}, 1,
                   "ERROR pipe.txt is not a regular file"},
        StatusCase{"MissingListStopsTheRun", remove_list2, {"profile", "--out", "r", "essay.txt"}, 1,
                   "error: BaseCollo2.txt not found in @ROOT@, cannot run: give --root DIR for the folder of your lists, "
                   "or leave it out with --off 2"},
        StatusCase{"NoResultName", nullptr, {"profile", "essay.txt"}, 1,
                   "error: no result file named, cannot run: give --out NAME (NAME_collo.txt is written), or --batch "
                   "for a result beside each input file"},
        StatusCase{"OnlyOneListInTheFolder", remove_lists_2_and_3, {"profile", "--out", "r", "essay.txt"}, 1,
                   "error: BaseCollo2.txt, BaseCollo3.txt not found in @ROOT@, cannot run: give --root DIR for the "
                   "folder of your lists, or leave them out with --lists 1 or --off 2,3"},
        StatusCase{"NoTextInTheFolder", [](const test::TempDir& d) { fs::create_directory(d.file("empty")); },
                   {"profile", "--out", "r", "empty"}, 1,
                   "error: the folders given hold no .txt file, cannot run: name the input files or folders after the "
                   "options"},
        StatusCase{"MoveFilterNumberNotANumber", nullptr, {"move", "--num", "two"}, 2,
                   "error: --num takes a whole number, such as 2 or -1"},
        StatusCase{"NoListTakesPart", nullptr, {"profile", "--lists", "0", "--out", "r", "essay.txt"}, 0,
                   "warning: --lists 0: no base list takes part"},
        StatusCase{"ResultIsAnInputByAnotherPath", input_named_as_result,
                   {"profile", "--out", "./corpus/x_collo.txt", "corpus/x_collo.txt", "essay_copy.txt"}, 2,
                   "error: The result file ./corpus/x_collo.txt is the input file corpus/x_collo.txt, cannot run: name another result file with --out NAME"},
        StatusCase{"ResultIsAListThroughALink", link_to_list1, {"profile", "--out", "link_collo.txt", "essay.txt"}, 2,
                   "error: The result file link_collo.txt is the base list @ROOT@BaseCollo1.txt, cannot run: name another result file with --out NAME"},
        StatusCase{"TablesFileIsAnInput", [](const test::TempDir& d) { d.write("summary.tsv", kEssay); },
                   {"profile", "--tables=.", "--out", "r", "essay.txt", "summary.tsv"}, 2,
                   "error: The tables file ./summary.tsv is the input file summary.tsv, cannot run: name another folder with "
                   "--tables=DIR"},
        StatusCase{"KwicFileIsAnInput", nullptr, {"profile", "--kwic", "essay.txt", "--out", "r", "essay.txt"}, 2,
                   "error: The concordance file essay.txt is the input file essay.txt, cannot run: name another file with "
                   "--kwic FILE"},
        StatusCase{"KwicFileIsTheResult", nullptr, {"profile", "--kwic", "r_collo.txt", "--out", "r", "essay.txt"},
                   2, "error: The concordance file r_collo.txt is the result file r_collo.txt, cannot run: name another file with --kwic FILE"},
        // An input given straight after --kwic, which takes a value.
        StatusCase{"KwicIsAnotherText", [](const test::TempDir& d) { d.write("chapter.txt", kEssay); },
                   {"profile", "--out", "r", "--kwic", "chapter.txt", "essay.txt"}, 2,
                   "error: The concordance file chapter.txt is an existing file that is not a concordance, cannot run: "
                   "name another file with --kwic FILE"},
        StatusCase{"BatchResultIsAnInput", [](const test::TempDir& d) { d.write("essay_collo.txt", kEssay); },
                   {"profile", "--batch", "essay.txt", "essay_collo.txt"}, 2,
                   "error: The result file essay_collo.txt of essay.txt is the input file essay_collo.txt, cannot run: rename one of the inputs"},
        // An output found as a list, the settings file, a backup or a scratch
        // file by the lookups of this or a later run, whatever its case.
        StatusCase{"KwicIsAListSpeltOtherwise", list1_in_lower_case,
                   {"profile", "--kwic", "BaseCollo1.txt", "--out", "r", "essay.txt"}, 2,
                   "error: The concordance file BaseCollo1.txt is the base list @ROOT@basecollo1.txt, cannot run: name another file with --kwic FILE"},
        StatusCase{"KwicIsAListNotMadeYet", nullptr,
                   {"profile", "--kwic", "basecollo4.TXT", "--out", "r", "essay.txt"}, 2,
                   "error: The concordance file basecollo4.TXT is the base list @ROOT@BaseCollo4.txt, cannot run: name another file with --kwic FILE"},
        StatusCase{"KwicIsTheSettingsFile", [](const test::TempDir& d) { d.write("Tolvane.TXT", ""); },
                   {"profile", "--kwic", "tolvane.txt", "--out", "r", "essay.txt"}, 2,
                   "error: The concordance file tolvane.txt is the letter settings file @ROOT@Tolvane.TXT, cannot run"
                   ": name another file with --kwic FILE"},
        StatusCase{"KwicIsABackup", nullptr,
                   {"profile", "--update", "--kwic", "BaseCollo1-backup.txt", "--out", "r", "essay.txt"}, 2,
                   "error: The concordance file BaseCollo1-backup.txt is the backup @FULL_ROOT@BaseCollo1-backup.txt, "
                   "cannot run: name another file with --kwic FILE"},
        StatusCase{"KwicIsTheNodeFile", nullptr, {"profile", "--kwic", "tree.dvp", "--out", "r", "essay.txt"}, 2,
                   "error: The concordance file tree.dvp is the scratch file tree.dvp, cannot run: name another file with --kwic FILE"},
        StatusCase{"KwicIsTheTempFile", nullptr, {"profile", "--kwic", "temp$$$.dvp", "--out", "r", "essay.txt"}, 2,
                   "error: The concordance file temp$$$.dvp is the scratch file temp$$$.dvp, cannot run"
                   ": name another file with --kwic FILE"},
        StatusCase{"TablesFolderIsTheNodeFile", nullptr, {"profile", "--tables=tree.dvp", "--out", "r", "essay.txt"},
                   2, "error: The tables folder tree.dvp is the scratch file tree.dvp, cannot run: name another folder with --tables=DIR"},
        StatusCase{"TablesFolderIsAnInput", nullptr, {"profile", "--tables=essay.txt", "--out", "r", "essay.txt"}, 2,
                   "error: The tables folder essay.txt is the input file essay.txt, cannot run: name another folder with --tables=DIR"},
        StatusCase{"KwicIsTheWorkbook", nullptr,
                   {"profile", "--tables", "--workbook", "--kwic", "r_collo_tables/tables.xlsx", "--out", "r",
                    "essay.txt"},
                   2,
                   "error: The concordance file r_collo_tables/tables.xlsx is the tables file "
                   "r_collo_tables/tables.xlsx, cannot run: name another file with --kwic FILE"},
        StatusCase{"KwicIsTheRealisationsTable", nullptr,
                   {"profile", "--tables", "--kwic", "r_collo_tables/realisations.tsv", "--out", "r", "essay.txt"}, 2,
                   "error: The concordance file r_collo_tables/realisations.tsv is the tables file "
                   "r_collo_tables/realisations.tsv, cannot run: name another file with --kwic FILE"},
        // Batch outputs that would share a name.
        StatusCase{"BatchTablesInOneFolder", essays_in_folders,
                   {"profile", "--batch", "--tables=out", "a/essay.txt", "b/essay.txt"}, 2,
                   "error: The tables folder out/essay_collo_tables of b/essay.txt is the tables folder "
                   "out/essay_collo_tables of a/essay.txt, cannot run: name another folder with --tables=DIR"},
        StatusCase{"BatchResultsOfOneName", essays_in_folders,
                   {"profile", "--batch", "c/essay.txt", "c/essay.TXT", "c/essay"}, 2,
                   "error: The result file c/essay_collo.txt of c/essay.TXT is the result file c/essay_collo.txt of "
                   "c/essay.txt, cannot run: rename one of the inputs"},
        StatusCase{"HeadsFromAMissingList", nullptr, {"heads", "--from", "nosuch"}, 1,
                   "ERROR @ROOT@nosuch.txtdoesn't exist!"},
        StatusCase{"MoveFromAMissingList", remove_list2, {"move", "--copy"}, 1,
                   "ERROR BaseCollo2.txtdoesn't exist!"},
        StatusCase{"DedupeWithAMissingList", remove_list2, {"dedupe"}, 1,
                   "error: cannot open @ROOT@Basecollo2.txt: No such file or directory"}),
    [](const ::testing::TestParamInfo<StatusCase>& row) { return std::string(row.param.name); });

// Follows the advice in the error of the OnlyOneListInTheFolder row: with lists 2 and 3 gone,
// --off 2,3 and --lists 1 must each let the profile run.
TEST_F(ExitStatusTest, TheFixesNamedGoAhead) {
  remove_lists_2_and_3(dir);
  EXPECT_EQ(run({"profile", "--off", "2,3", "--out", "r", "essay.txt"}), 0) << err.str();
  EXPECT_EQ(run({"profile", "--lists", "1", "--out", "r", "essay.txt"}), 0) << err.str();
  // The target is spelt top.TXT and read back as top.txt; the tab before the entry's count comes
  // out as a space.
  EXPECT_EQ(run({"heads", "--from", "BaseCollo1.txt", "--to", "top.TXT"}), 0) << err.str();
  EXPECT_EQ(dir.read("top.txt"), "make a decision 0\r\n");
}

// Status 1 does not mean that nothing was done: the count of 2 is make a decision and take part
// from essay.txt, so the good input was still profiled.
TEST_F(ExitStatusTest, MisspeltInputStillGetsTheOthersProfiled) {
  EXPECT_EQ(run({"profile", "--out", "r", "essay.txt", "revew.txt"}), 1);
  EXPECT_NE(dir.read("r_collo.txt").find(" \tNumber of collocations: 2\r\n"), std::string::npos);
  EXPECT_NE(out.str().find("ERROR revew.txt not found\n"), std::string::npos);
}

TEST_F(ExitStatusTest, ResultNamingAnInputTouchesNothing) {
  dir.write("corpus/x_collo.txt", kEssay);
  EXPECT_EQ(run({"profile", "--out", "./corpus/x_collo.txt", "corpus/x_collo.txt"}), 2);
  EXPECT_EQ(dir.read("corpus/x_collo.txt"), kEssay);
  // Empty output shows that the refusal comes before the run logs its first line.
  EXPECT_EQ(out.str(), "");
  EXPECT_TRUE(dir.hidden("corpus").empty());
}

// An existing file at the --kwic name may be replaced only if it is a concordance itself. The
// first half offers an ordinary text, the second a file that an earlier run wrote.
TEST_F(ExitStatusTest, ConcordanceReplacesOnlyAConcordance) {
  dir.write("chapter.txt", kEssay);
  EXPECT_EQ(run({"profile", "--out", "r", "--kwic", "chapter.txt", "essay.txt"}), 2);
  EXPECT_EQ(dir.read("chapter.txt"), kEssay);
  EXPECT_FALSE(fs::exists(dir.file("r_collo.txt")));
  // The first run creates the file and the second finds it there. Equal content means it was
  // replaced and not added to, and both the .tsv and the .csv file must be accepted as
  // concordances.
  for (const char* kwic : {"hits.tsv", "hits.csv"}) {
    ASSERT_EQ(run({"profile", "--out", "r", "--kwic", kwic, "essay.txt"}), 0) << err.str();
    const std::string first = dir.read(kwic);
    EXPECT_EQ(run({"profile", "--out", "r", "--kwic", kwic, "essay.txt"}), 0) << kwic << ": " << err.str();
    EXPECT_EQ(dir.read(kwic), first);
  }
}

// Two essays at two collocations each make 4. The other two files must be passed over for their
// names: corpus/BaseCollo1.txt contains make a decision, so profiling it would raise the count to
// 5.
TEST_F(ExitStatusTest, FolderArgumentProfilesItsTextFiles) {
  dir.write("corpus/a.txt", kEssay);
  dir.write("corpus/sub/b.txt", kEssay);
  dir.write("corpus/old_collo.txt", "an earlier result\r\n");
  dir.write("corpus/BaseCollo1.txt", "make a decision\r\n");
  EXPECT_EQ(run({"profile", "--out", "r", "corpus"}), 0) << err.str();
  const std::string log = out.str();
  // rfind with position 0 matches only at the start, so the notice has to be the first line of the
  // log.
  EXPECT_EQ(log.rfind("Passed over 2 of this program's own files in corpus\n", 0), 0u) << log;
  EXPECT_NE(log.find(" Input File Name: corpus/a.txt\n"), std::string::npos);
  EXPECT_NE(log.find(" Input File Name: corpus/sub/b.txt\n"), std::string::npos);
  EXPECT_EQ(log.find("old_collo"), std::string::npos);
  EXPECT_NE(dir.read("r_collo.txt").find(" \tNumber of collocations: 4\r\n"), std::string::npos);
}

// A run settings file with a reference corpus gives the keyness, as
// --reference does: it brings the tables with it.
TEST_F(ExitStatusTest, SettingsWithAReferenceWriteTheKeyness) {
  // The command line gives only --settings; input, result and reference come from the file, which
  // asks for no tables. Reference and essay are the same text, and the shared entry must still get
  // its row in keyness.tsv.
  dir.write("ref.txt", kEssay);
  dir.write("study.run-settings", "reference = ref.txt\ninput = essay.txt\nresult = r_collo.txt\n");
  EXPECT_EQ(run({"profile", "--settings", "study.run-settings"}), 0) << err.str();
  EXPECT_NE(dir.read("r_collo_tables/keyness.tsv").find("\tmake a decision\t"), std::string::npos);
}

}  // namespace
}  // namespace brixtel::cli
