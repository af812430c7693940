// Whole profiling runs on the small corpus and lists of tests/data/profile,
// compared with complete expected result files (and rewritten lists). The
// expected files name the run's folder "@ROOT@"; the time lines are compared
// by their labels only.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "FakeHost.h"
#include "ResultText.h"
#include "SourceTree.h"
#include "TempDir.h"
#include "Utf16Bytes.h"
#include "engine/Engine.h"
#include "io/PathText.h"
#include "io/IoError.h"
#include "io/TextFile.h"

namespace brixtel {
namespace {

namespace fs = std::filesystem;

const fs::path kData = test::kSourceTree / "tests" / "data" / "profile";

using test::first_difference;
using test::mask_timing;

// Each test works on its own copies of the lists and essays, so it may rewrite, rename or remove
// them without touching the test data.
class ProfileRunTest : public ::testing::Test {
 protected:
  ProfileRunTest() {
    for (const char* name : {"BaseCollo1.txt", "BaseCollo2.txt", "BaseCollo3.txt", "essay1.txt", "essay2.txt",
                             "essay3.txt"})
      fs::copy_file(kData / name, dir.file(name));
    fs::create_directory(dir.file("work"));
  }

  // One press of "Process Files" over the given inputs; the result name is
  // "result_collo.txt" unless the settings say batch mode.
  bool run(const std::vector<std::string>& inputs, const std::function<void(RunContext&)>& configure = {}) {
    // Every run gets a new engine, so only the files in the folder and the host's record carry
    // over from one run to the next. Counts that grow over two runs must therefore have come
    // through the lists.
    engine_ = std::make_unique<Engine>(host, dir.path(), dir.file("work/"));
    RunContext& ctx = engine_->context();
    ctx.G_SAVENAME = dir.file("result_collo.txt");
    ctx.settings.dialect = Dialect::k64;  // the expected files are the 64-bit tokenizer's
    // Called after the defaults are set, so a test can override any of them.
    if (configure) configure(ctx);
    host.files.clear();
    // An empty input stays empty instead of turning into the folder's path, as the test of
    // unusable inputs needs.
    for (const std::string& input : inputs) host.files.push_back(input.empty() ? input : dir.file(input));
    const bool finished = engine_->PROCESS_FILESCLICK();
    // Holds for refused runs as well as finished ones: neither may leave a scratch file behind.
    EXPECT_FALSE(dir.exists("work/tree.dvp"));
    EXPECT_FALSE(dir.exists("work/temp$$$.dvp"));
    return finished;
  }
  bool run_essays(const std::function<void(RunContext&)>& configure = {}) {
    return run({"essay1.txt", "essay2.txt", "essay3.txt"}, configure);
  }

  std::string expected(const std::string& name) const {
    std::string text = read_file(path_text(kData / "expected" / name));
    // The search resumes at the start of the inserted path, so the folder's path must not contain
    // the marker itself.
    for (size_t at = text.find("@ROOT@"); at != std::string::npos; at = text.find("@ROOT@", at))
      text.replace(at, 6, dir.path());
    return text;
  }
  void expect_file(const std::string& file, const std::string& expected_name) const {
    // A failed ASSERT leaves this helper only; the calling test goes on with its next statement.
    ASSERT_TRUE(dir.exists(file)) << file;
    const std::string want = mask_timing(expected(expected_name));
    const std::string got = mask_timing(dir.read(file));
    EXPECT_TRUE(want == got) << file << " differs from " << expected_name << " at " << first_difference(want, got);
    // Every line of the result ends with CR LF.
    const std::string raw = dir.read(file);
    EXPECT_EQ(raw.substr(raw.size() - 2), "\r\n");
  }

  test::TempDir dir;
  test::FakeHost host;
  std::unique_ptr<Engine> engine_;
};

// ProfileRunTest already derives from Test, so the parameter comes in through WithParamInterface
// and not through TestWithParam, which would bring in a second Test base.
class SortOrderTest : public ProfileRunTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SortOrderTest, CombinedRunOverThreeFiles) {
  const std::string order = GetParam();
  ASSERT_TRUE(run_essays([&](RunContext& ctx) {
    // The parameter "none" equals none of the three names, so all the switches are off and the
    // unsorted order is tested.
    ctx.settings.sortbyalpha = order == "alpha";
    ctx.settings.sortbyfreq = order == "freq";
    ctx.settings.sortbyrange = order == "range";
  }));
  expect_file("result_collo.txt", "combined_" + order + ".txt");
  EXPECT_EQ(host.pane.front(), "Start.......................................................");
  // Guards the index below, which would wrap around on a pane of fewer than two lines.
  ASSERT_GE(host.pane.size(), 2u);
  EXPECT_EQ(host.pane[host.pane.size() - 2], " ...Finished");
  // The shares are cumulative: 42, 61 and 82 of the 166 words give 25.30, 36.75 and 49.40 per
  // cent.
  EXPECT_EQ(host.pane.back(), " Coverage: list 1 25.30 %, lists 1-2 36.75 %, lists 1-3 49.40 % of 166 running words");
  EXPECT_TRUE(host.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Orders, SortOrderTest, ::testing::Values("alpha", "freq", "range", "none"));

class BatchRunTest : public ProfileRunTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(BatchRunTest, EveryInputGetsAReportOfItsOwn) {
  const std::string order = GetParam();
  ASSERT_TRUE(run_essays([&](RunContext& ctx) {
    ctx.settings.BatchFiles = true;
    ctx.settings.sortbyalpha = order == "alpha";
    ctx.settings.sortbyfreq = order == "freq";
  }));
  for (const char* n : {"1", "2", "3"})
    expect_file(std::string("essay") + n + "_collo.txt", "batch_" + order + "_essay" + n + ".txt");
  // Each result name is the input's name with "_collo" before the extension, reported to the host
  // in input order.
  EXPECT_EQ(host.result_names, (std::vector<std::string>{dir.file("essay1_collo.txt"), dir.file("essay2_collo.txt"),
                                                          dir.file("essay3_collo.txt")}));
  // The name set by run() is replaced by that of the last report, and no file is made under the
  // original name.
  EXPECT_EQ(engine_->context().G_SAVENAME, dir.file("essay3_collo.txt"));
  EXPECT_FALSE(dir.exists("result_collo.txt"));
  // Each file's report ends with the coverage of that file alone.
  std::vector<std::string> coverage;
  for (const std::string& line : host.pane)
    if (line.starts_with(" Coverage: ")) coverage.push_back(line.substr(line.rfind(" of ")));
  EXPECT_EQ(coverage, (std::vector<std::string>{" of 58 running words", " of 57 running words", " of 51 running words"}));
}

INSTANTIATE_TEST_SUITE_P(Orders, BatchRunTest, ::testing::Values("alpha", "freq"));

TEST_F(ProfileRunTest, UpdateAddsTheCountsToTheListsRunAfterRun) {
  const auto update = [](RunContext& ctx) { ctx.settings.Udate_Basewords = true; };
  ASSERT_TRUE(run_essays(update));
  expect_file("result_collo.txt", "update_result.txt");
  for (const char* list : {"BaseCollo1.txt", "BaseCollo2.txt", "BaseCollo3.txt"})
    expect_file(list, std::string("update1_") + list);

  // The second run reads the lists as the first one left them, so the update2 files hold the
  // counts of both runs.
  ASSERT_TRUE(run_essays(update));
  for (const char* list : {"BaseCollo1.txt", "BaseCollo2.txt", "BaseCollo3.txt"}) {
    expect_file(list, std::string("update2_") + list);
    EXPECT_FALSE(dir.exists(fs::path(list).replace_extension(".tmp").string()));
  }
}

TEST_F(ProfileRunTest, ZeroReplacesTheCountsOfTheLists) {
  const auto zero = [](RunContext& ctx) {
    ctx.settings.Udate_Basewords = true;
    ctx.settings.Zero_base = true;
  };
  ASSERT_TRUE(run_essays(zero));
  // The same expected report as for the adding update: replacing the counts affects what is
  // written to the lists, not the result.
  expect_file("result_collo.txt", "update_result.txt");
  for (const char* list : {"BaseCollo1.txt", "BaseCollo2.txt", "BaseCollo3.txt"})
    expect_file(list, std::string("zero_") + list);

  // A second run writes the same counts again.
  ASSERT_TRUE(run_essays(zero));
  for (const char* list : {"BaseCollo1.txt", "BaseCollo2.txt", "BaseCollo3.txt"})
    expect_file(list, std::string("zero_") + list);
}

TEST_F(ProfileRunTest, ListsSwitchedOff) {
  ASSERT_TRUE(run_essays([](RunContext& ctx) { ctx.settings.Basewrd2_on = false; }));
  expect_file("result_collo.txt", "off2.txt");

  // With all three off the lists take no part, missing or not.
  fs::remove(dir.file("BaseCollo3.txt"));
  ASSERT_TRUE(run_essays([](RunContext& ctx) {
    ctx.settings.Basewrd1_on = ctx.settings.Basewrd2_on = ctx.settings.Basewrd3_on = false;
  }));
  expect_file("result_collo.txt", "alloff.txt");
}

TEST_F(ProfileRunTest, MissingListStopsTheRunBeforeAnyFileIsMade) {
  fs::remove(dir.file("BaseCollo3.txt"));
  // The lists are checked before anything is opened, so the refusal leaves one line in the pane
  // and no result file.
  EXPECT_FALSE(run_essays());
  EXPECT_EQ(host.pane, std::vector<std::string>{"ERROR " + dir.path() + "BaseCollo3.txt not found, cannot run"});
  EXPECT_TRUE(host.questions.empty());
  EXPECT_FALSE(dir.exists("result_collo.txt"));
}

TEST_F(ProfileRunTest, MisnamedListIsOfferedForRenaming) {
  // The wanted name is gone, but a similar file is there, so the run asks a question instead of
  // reporting the list as missing.
  fs::rename(dir.file("BaseCollo2.txt"), dir.file("basecollo2.txt.old"));
  EXPECT_FALSE(run_essays());  // Cancel
  EXPECT_EQ(host.questions.size(), 1u);
  EXPECT_FALSE(dir.exists("result_collo.txt"));

  host.answers = {true};
  ASSERT_TRUE(run_essays());
  // The host lives through both runs, so this counts the refused question and the accepted one.
  EXPECT_EQ(host.questions.size(), 2u);
  EXPECT_TRUE(dir.exists("BaseCollo2.txt"));
  // Once renamed, the list is used in the same run, which gives the full three-list result.
  expect_file("result_collo.txt", "combined_alpha.txt");
}

TEST_F(ProfileRunTest, Utf16InputsGiveTheResultOfTheirText) {
  // Little-endian and big-endian with their marks; without one, the encoding
  // "utf-16" names little-endian, for the lists too.
  const struct {
    const char* name;
    bool big_endian;
    bool marked;
  } files[] = {{"essay1.txt", false, true},      {"essay2.txt", true, true},        {"essay3.txt", false, false},
               {"BaseCollo1.txt", false, false}, {"BaseCollo2.txt", false, false}, {"BaseCollo3.txt", false, false}};
  for (const auto& file : files) {
    const std::string text = dir.read(file.name);
    // Each byte is widened to one UTF-16 unit, which is right only for ASCII text; the copied
    // files must hold nothing else.
    dir.write(file.name, test::utf16_bytes(std::u16string(text.begin(), text.end()), file.big_endian, file.marked));
  }
  ASSERT_TRUE(run_essays([](RunContext& ctx) { ctx.settings.text = TextReading{true, Encoding::kUtf16}; }));
  expect_file("result_collo.txt", "combined_alpha.txt");
  // A file decoded in the wrong byte order could still yield some report, so the pane is searched
  // for complaints too.
  for (const std::string& line : host.pane) EXPECT_EQ(line.find("Invalid"), std::string::npos) << line;
}

TEST_F(ProfileRunTest, UnusableInputsAreDroppedAndTheRestProfiled) {
  // The file must exist, so that it is dropped for being the results file and not for being
  // missing.
  dir.write("result_collo.txt", "the result of an earlier run");
  ASSERT_TRUE(run({"gone.txt", "essay1.txt", "result_collo.txt", "", "essay2.txt"}));
  const std::vector<std::string> cleaning(host.pane.begin(), host.pane.begin() + 3);
  // Messages follow the order of the inputs. The last has two spaces because the name between them
  // is empty.
  EXPECT_EQ(cleaning, (std::vector<std::string>{"ERROR " + dir.file("gone.txt") + " not found",
                                                "ERROR " + dir.file("result_collo.txt") + " same as results file",
                                                "ERROR  not found"}));
  // The host's own list is cut down to the usable inputs, in their original order.
  EXPECT_EQ(host.files, (std::vector<std::string>{dir.file("essay1.txt"), dir.file("essay2.txt")}));
  expect_file("result_collo.txt", "cleaned.txt");
}

// Collocation i of the large run: "q" + four letters + " z" + the same four,
// the letters numbering (i * 7919) mod 50000 in base 26.
std::string bulk_collocation(int i) {
  // 7919 shares no factor with 50000, so the numbers 0 to 49999 each come up once, but scattered,
  // and the tree is not fed in sorted order. For i = 1 the number is 7919, the letters are "alsp"
  // and the result is "qalsp zalsp".
  int j = i * 7919 % 50000;
  std::string letters(4, 'a');
  // Fills the letters from the right, lowest digit first. Four are enough, as 26 to the fourth
  // power is 456976.
  for (int k = 3; k >= 0; --k, j /= 26) letters[static_cast<size_t>(k)] = static_cast<char>('a' + j % 26);
  return "q" + letters + " z" + letters;
}

TEST_F(ProfileRunTest, RunBeyondTheNodeCacheUsesTheNodeFile) {
  // List 4 has one family and 50,000 comment lines: comments are searched
  // for in the text but claimed by no list, so they fill the store without
  // lengthening the report.
  std::string list = "run out of time\r\n\tran out of time\r\n";
  std::string text = "We ran out of time.\n";
  for (int i = 0; i < 50000; ++i) list += "# " + bulk_collocation(i) + "\r\n";
  for (int k = 0; k < 5000; ++k) {
    // 10 * k + t runs through 0 to 49999, so each collocation occurs once in the text, ten to a
    // line.
    for (int t = 0; t < 10; ++t) text += (t == 0 ? "" : " ") + bulk_collocation(10 * k + t);
    text += "\n";
  }
  dir.write("BaseCollo4.txt", list);
  dir.write("bulk.txt", text);

  ASSERT_TRUE(run({"essay1.txt", "essay2.txt", "essay3.txt", "bulk.txt"},
                  [](RunContext& ctx) { ctx.G_BASEWRDMAX = 4; }));
  expect_file("result_collo.txt", "bulk_alpha.txt");
  // Makes sure that the run really went past the cache; otherwise the comparison above would prove
  // nothing about the file range.
  EXPECT_GT(engine_->context().store.SIZEOFTREE, NodeStore::kMaxCache);
}

// A host that damages the type trees when the second file's scan starts.
class DamagingHost : public test::FakeHost {
 public:
  int add_progress_line(std::string_view text) override {
    // The first scan passes untouched. At the second "Start" line all roots point to record 60000,
    // which this small run never reaches, so the next tree access meets a number outside the
    // store.
    if (text.rfind("Start", 0) == 0 && ++scans == 2) engine->context().trees.TYPE_TREE_ARRAY.roots.fill(60000);
    return FakeHost::add_progress_line(text);
  }
  Engine* engine = nullptr;
  int scans = 0;
};

TEST_F(ProfileRunTest, DamagedStoreStopsTheProgramAndKeepsTheScratchFiles) {
  DamagingHost damaging;
  damaging.files = {dir.file("essay1.txt"), dir.file("essay2.txt")};
  {
    Engine engine(damaging, dir.path(), dir.file("work/"));
    // The engine needs the host when it is built, so the pointer back can be set only afterwards,
    // and must be set before the run starts.
    damaging.engine = &engine;
    engine.context().G_SAVENAME = dir.file("result_collo.txt");
    EXPECT_THROW(engine.PROCESS_FILESCLICK(), FatalStop);
    // The message joins the place, the record number and the depth without spaces. The depth is
    // read from the engine, which is still alive here, since it depends on where the search
    // stopped.
    const std::string message = "ERROR whereami: addtowrdlistlist_ptr: 60000depth: " +
                                std::to_string(engine.context().trees.DEPTH);
    EXPECT_EQ(damaging.pane.back(), message);
    // The result file is already closed, so the bytes read next are complete.
    EXPECT_FALSE(engine.context().OUTFILE.has_value());
    const std::string result = dir.read("result_collo.txt");
    // The message also ends the result file; the 2 allows for its CR LF.
    EXPECT_EQ(result.substr(result.size() - message.size() - 2), message + "\r\n");
  }
  // Checked after the engine is destroyed: its destructor must not remove the scratch file either.
  EXPECT_TRUE(dir.exists("work/tree.dvp"));
}

}  // namespace
}  // namespace brixtel

namespace brixtel {
namespace {

// A host that moves a list away while the first input file is scanned, so the
// second file's scan fails with an input/output error.
class ListRemovingHost : public test::FakeHost {
 public:
  // Moves the list at the first progress report and then clears the name, so later reports leave
  // the files alone and the test can put the list back.
  void set_progress(int percent) override {
    FakeHost::set_progress(percent);
    if (!victim.empty()) fs::rename(victim, victim + ".away");
    victim.clear();
  }
  std::string victim;
};

// One engine serves both runs here, unlike in ProfileRunTest, because the question is whether an
// output left from a failed run leaks into the next.
TEST(AbandonedRunTest, NextRunDoesNotWriteIntoTheOldResultFile) {
  test::TempDir dir;
  for (const char* name : {"BaseCollo1.txt", "BaseCollo2.txt", "BaseCollo3.txt", "essay1.txt", "essay2.txt"})
    fs::copy_file(kData / name, dir.file(name));
  ListRemovingHost host;
  Engine engine(host, dir.path(), dir.path());
  engine.context().G_SAVENAME = dir.file("first_collo.txt");
  host.victim = dir.file("BaseCollo1.txt");
  host.files = {dir.file("essay1.txt"), dir.file("essay2.txt")};
  EXPECT_THROW(engine.PROCESS_FILESCLICK(), IoError);
  // The list goes back to its place so that the second run can finish.
  fs::rename(dir.file("BaseCollo1.txt.away"), dir.file("BaseCollo1.txt"));

  engine.context().G_SAVENAME = dir.file("second_collo.txt");
  host.files = {dir.file("essay1.txt")};
  EXPECT_TRUE(engine.PROCESS_FILESCLICK());
  const std::string first = dir.read("first_collo.txt");
  const std::string second = dir.read("second_collo.txt");
  // The first file must stay as the failure left it: no closing line from the second run, and no
  // second input header.
  EXPECT_EQ(first.find("...Finished"), std::string::npos);
  EXPECT_EQ(first.find("Input File Name"), first.rfind("Input File Name"));  // only the abandoned run's file
  EXPECT_NE(second.find(" Input File Name: " + dir.file("essay1.txt")), std::string::npos);
  EXPECT_NE(second.find(" ...Finished"), std::string::npos);
}

}  // namespace
}  // namespace brixtel
