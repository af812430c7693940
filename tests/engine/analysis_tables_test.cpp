// The analysis tables beside the result: the measures, the text forms of the
// cells, and whole runs over the bundled example and the test essays, whose
// tables are checked against values worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "ProfileBed.h"
#include "ResultText.h"
#include "TempDir.h"
#include "engine/Engine.h"
#include "figures/Measures.h"
#include "io/PathText.h"
#include "io/FaultHook.h"
#include "io/IoError.h"
#include "io/TextFile.h"
#include "tables/CellText.h"
#include "tables/DelimitedText.h"
#include "tables/ListCoverage.h"
#include "tables/TablesFolder.h"
#include "tables/Workbook.h"
#include "tables/WorkbookCheck.h"

namespace brixtel {
namespace {

namespace fs = std::filesystem;

// ---- measures -------------------------------------------------------------

struct SpreadCase {
  const char* name;
  std::vector<int64_t> counts;
  std::vector<int64_t> words;
  double dp;
  double d;
};

class SpreadTest : public ::testing::TestWithParam<SpreadCase> {};

TEST_P(SpreadTest, DpAndJuillandD) {
  const SpreadCase& c = GetParam();
  EXPECT_NEAR(dp_normalised(c.counts, c.words), c.dp, 5e-5);
  EXPECT_NEAR(juilland_d(c.counts, c.words), c.d, 5e-5);
}

// "play a role" of the bundled example: counts 0, 1, 1 in files of 75, 70 and
// 69 words (214). Shares s = .35047, .32710, .32243; v/f = 0, .5, .5; DP =
// (.35047 + .17290 + .17757) / 2 = .35047, over 1 - .32243: .51724.
// Relative frequencies 0, 1/70, 1/69: mean .0095928, population sd .0067837,
// sd/mean .70716, over sqrt(2): .50004, D = .49996.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpreadTest,
    ::testing::Values(SpreadCase{"even", {3, 3}, {10, 10}, 0.0, 1.0},
                      SpreadCase{"all_in_one_of_two", {2, 0}, {10, 10}, 1.0, 0.0},
                      SpreadCase{"one_file", {3}, {10}, 0.0, 1.0},
                      SpreadCase{"never", {0, 0, 0}, {5, 5, 5}, 0.0, 1.0},
                      SpreadCase{"empty_file_has_no_share", {0, 2}, {0, 10}, 0.0, 0.0},
                      SpreadCase{"play_a_role", {0, 1, 1}, {75, 70, 69}, 0.51724, 0.49996},
                      SpreadCase{"proportional", {1, 2, 3}, {100, 200, 300}, 0.0, 1.0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(MeasuresTest, PerMillionPercentAndWords) {
  EXPECT_NEAR(per_million(2, 214), 9345.794, 1e-3);
  EXPECT_EQ(per_million(5, 0), 0.0);
  EXPECT_NEAR(percent_of(24, 214), 11.215, 1e-3);
  EXPECT_EQ(percent_of(1, 0), 0.0);
  EXPECT_EQ(words_in("make a decision"), 3);
  EXPECT_EQ(words_in("  a  b "), 2);
  EXPECT_EQ(words_in(""), 0);
}

// ---- cells as text --------------------------------------------------------

TEST(CellTextTest, NumbersArePlainAndTextsUtf8) {
  EXPECT_EQ(decimal_text(12.345678, 2), "12.35");
  EXPECT_EQ(decimal_text(-0.00001, 4), "0.0000");
  EXPECT_EQ(decimal_text(1234567.0, 2), "1234567.00");
  EXPECT_EQ(utf8_text("caf\xC3\xA9"), "caf\xC3\xA9");        // UTF-8 stays
  EXPECT_EQ(utf8_text("caf\xE9"), "caf\xC3\xA9");            // Latin-1 becomes UTF-8
  EXPECT_EQ(utf8_text("\xC0\xAF"), "\xC3\x80\xC2\xAF");      // an overlong form is not UTF-8
  // Past runs of eight ASCII bytes, and at the last bytes.
  EXPECT_EQ(utf8_text("in the caf\xC3\xA9 of the town"), "in the caf\xC3\xA9 of the town");
  EXPECT_EQ(utf8_text("in the old town caf\xE9"), "in the old town caf\xC3\xA9");
  EXPECT_EQ(utf8_text("sixteen bytes ok\xE9 eight ok"), "sixteen bytes ok\xC3\xA9 eight ok");
}

struct CellCase {
  const char* name;
  const char* text;
  const char* tsv;
  const char* csv;
};

class DelimitedCellTest : public ::testing::TestWithParam<CellCase> {
 protected:
  // The cell's text as the one text cell of a row, in `format`, without the line end.
  static std::string written(std::string_view text, TablesFormat format) {
    const Table table{"t", {"x"}, 1, 0, [text](size_t, RowSink& sink) {
                        sink.text(text);
                        sink.end_row();
                      }};
    test::TempDir dir;
    TextWriter out(dir.file("t"), TextWriter::Mode::kCreate);
    write_delimited(table, format, out, false);
    out.close();
    const std::string row = dir.read("t");
    return row.substr(0, row.size() - 1);
  }
};

TEST_P(DelimitedCellTest, WrittenSoThatReadersTakeItAsText) {
  EXPECT_EQ(written(GetParam().text, TablesFormat::kTsv), GetParam().tsv);
  EXPECT_EQ(written(GetParam().text, TablesFormat::kCsv), GetParam().csv);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, DelimitedCellTest,
    ::testing::Values(CellCase{"Plain", "made progress", "made progress", "made progress"},
                      CellCase{"Breaks", "a\tb\r\nc", "a\\tb\\r\\nc", "\"a\tb\r\nc\""},
                      CellCase{"Backslash", "C:\\new\\n", "C:\\\\new\\\\n", "C:\\new\\n"},
                      CellCase{"Quote", "say \"hi\", then go", "\"say \"\"hi\"\", then go\"",
                               "\"say \"\"hi\"\", then go\""},
                      CellCase{"Apostrophe", "don't", "\"don't\"", "don't"},
                      CellCase{"Hash", "notes#2.txt", "\"notes#2.txt\"", "notes#2.txt"},
                      CellCase{"Formula", "=1+1.txt", "\"'=1+1.txt\"", "\"'=1+1.txt\""},
                      CellCase{"FormulaSigns", "-2+3", "\"'-2+3\"", "\"'-2+3\""},
                      CellCase{"FormulaAt", "@SUM(A1)", "\"'@SUM(A1)\"", "\"'@SUM(A1)\""},
                      CellCase{"LeadingTab", "\t=x", "\"'\\t=x\"", "\"'\t=x\""},
                      CellCase{"SignInside", "a=b-c", "a=b-c", "a=b-c"}),
    [](const ::testing::TestParamInfo<CellCase>& row) { return std::string(row.param.name); });

TEST(DelimitedTextTest, NumbersStayNumbers) {
  const Table table{"t", {"n", "x"}, 1, 0, [](size_t, RowSink& sink) {
                      sink.whole(-1);
                      sink.decimal(0.5, 4);
                      sink.end_row();
                    }};
  test::TempDir dir;
  for (const TablesFormat format : {TablesFormat::kTsv, TablesFormat::kCsv}) {
    TextWriter out(dir.file("t"), TextWriter::Mode::kWhole);
    write_delimited(table, format, out);
    out.close();
    EXPECT_EQ(dir.read("t"), format == TablesFormat::kTsv ? "n\tx\n-1\t0.5000\n" : "n,x\n-1,0.5000\n");
  }
}

struct CoverageCase {
  const char* name;
  std::vector<std::pair<int32_t, int64_t>> lists;  // list, running words covered
  int64_t words;
  const char* line;
};

class CoverageLineTest : public ::testing::TestWithParam<CoverageCase> {};

TEST_P(CoverageLineTest, NamesTheListsTakenTogether) {
  std::vector<ListCoverage> coverage;
  for (const auto& [list, covered] : GetParam().lists) coverage.push_back(ListCoverage{list, 0, covered, {}});
  EXPECT_EQ(coverage_line(coverage, GetParam().words), GetParam().line);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CoverageLineTest,
    ::testing::Values(
        CoverageCase{"three", {{1, 58708}, {2, 12346}, {3, 6060}}, 473071,
                     "Coverage: list 1 12.41 %, lists 1-2 15.02 %, lists 1-3 16.30 % of 473,071 running words"},
        CoverageCase{"gap", {{1, 10}, {3, 10}}, 100, "Coverage: list 1 10.00 %, lists 1+3 20.00 % of 100 running words"},
        CoverageCase{"from_two", {{2, 1}, {3, 1}}, 0, "Coverage: list 2 0.00 %, lists 2-3 0.00 % of 0 running words"},
        CoverageCase{"none", {}, 7, "Coverage: no list of 7 running words"}),
    [](const auto& row) { return std::string(row.param.name); });

struct FolderCase {
  const char* name;
  const char* result;
  const char* dir;
  bool batch;
  const char* folder;
};

class TablesFolderTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(TablesFolderTest, BesideTheResultOrAsAsked) {
  RunSettings settings;
  settings.tables_dir = GetParam().dir;
  settings.BatchFiles = GetParam().batch;
  EXPECT_EQ(tables_folder(GetParam().result, settings), GetParam().folder);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TablesFolderTest,
    ::testing::Values(FolderCase{"beside", "/d/report_collo.txt", "", false, "/d/report_collo_tables"},
                      FolderCase{"upper_case_extension", "d/R_collo.TXT", "", false, "d/R_collo_tables"},
                      FolderCase{"no_extension", "d/r_collo", "", false, "d/r_collo_tables"},
                      FolderCase{"named", "/d/report_collo.txt", "/t/mine", false, "/t/mine"},
                      FolderCase{"named_in_batch", "/d/essay1_collo.txt", "/t/all", true, "/t/all/essay1_collo_tables"}),
    [](const auto& row) { return std::string(row.param.name); });

// ---- whole runs -------------------------------------------------------------

// A table file's rows split at TABs, the header first.
std::vector<std::vector<std::string>> tsv_rows(const std::string& path) {
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : split_lines(read_file(path), LineEnds::kLfOrCrLf)) {
    std::vector<std::string> cells;
    size_t begin = 0;
    for (size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', begin)) {
      cells.push_back(line.substr(begin, tab - begin));
      begin = tab + 1;
    }
    cells.push_back(line.substr(begin));
    rows.push_back(cells);
  }
  return rows;
}

// The row whose cells under the given columns hold the given texts, as column -> cell.
std::map<std::string, std::string> row_where(const std::vector<std::vector<std::string>>& rows,
                                             const std::map<std::string, std::string>& key) {
  const std::vector<std::string>& header = rows.at(0);
  for (size_t r = 1; r < rows.size(); ++r) {
    std::map<std::string, std::string> row;
    for (size_t c = 0; c < header.size() && c < rows[r].size(); ++c) row[header[c]] = rows[r][c];
    bool match = true;
    for (const auto& [column, text] : key) match = match && row[column] == text;
    if (match) return row;
  }
  ADD_FAILURE() << "no row with the key";
  return {};
}

class ExampleTablesTest : public ::testing::Test {
 protected:
  ExampleTablesTest() {
    const fs::path examples = test::kExamples;
    for (const char* list : {"BaseCollo1.txt", "BaseCollo2.txt", "BaseCollo3.txt"})
      fs::copy_file(examples / list, dir.file(list));
    fs::create_directory(dir.file("corpus"));
    for (const char* text : {"fieldwork.txt", "review.txt", "seminar.txt"})
      fs::copy_file(examples / "corpus" / text, dir.file(std::string("corpus/") + text));
    fs::create_directory(dir.file("work"));
  }

  // A run of the example; the result is named `result`.
  bool run(const std::string& result, bool tables, test::FakeHost& host) {
    Engine engine(host, dir.path(), dir.file("work/"));
    engine.context().G_SAVENAME = dir.file(result);
    engine.context().settings.dialect = Dialect::k64;
    engine.context().settings.save_tables = tables;
    for (const char* text : {"fieldwork.txt", "review.txt", "seminar.txt"})
      host.files.push_back(dir.file(std::string("corpus/") + text));
    return engine.PROCESS_FILESCLICK();
  }

  std::vector<std::vector<std::string>> table(const std::string& name) const {
    return tsv_rows(dir.file("with_collo_tables/" + name + ".tsv"));
  }

  test::TempDir dir;
};

TEST_F(ExampleTablesTest, FiguresWorkedOutByHand) {
  test::FakeHost plain_host;
  test::FakeHost host;
  ASSERT_TRUE(run("plain_collo.txt", false, plain_host));
  ASSERT_TRUE(run("with_collo.txt", true, host));

  // The result file and the log stay as they are; the log gains the tables'
  // line after the coverage line, which ends a run without tables too.
  EXPECT_EQ(test::mask_timing(dir.read("plain_collo.txt")), test::mask_timing(dir.read("with_collo.txt")));
  EXPECT_FALSE(dir.exists("plain_collo_tables"));
  ASSERT_EQ(host.pane.size(), plain_host.pane.size() + 1);
  const std::string coverage = " Coverage: list 1 11.21 %, lists 1-2 22.43 %, lists 1-3 32.71 % of 214 running words";
  EXPECT_EQ(plain_host.pane.back(), coverage);
  EXPECT_EQ(host.pane[host.pane.size() - 2], coverage);
  EXPECT_EQ(host.pane.back(), " Tables: " + dir.file("with_collo_tables"));

  // Running words: 75 + 70 + 69 = 214. List 1 found nine types once each:
  // made progress, doing research, take notes, took notes (2 words each),
  // draw a conclusion, raised a question, reach an agreement, play a role
  // (3 each) and played a key role (4): 24 words, 11.21 %. Its 7 families
  // list 7 heads and 13 members: 20 types, 9 found, 45.00 %.
  const auto summary = table("summary");
  auto list1 = row_where(summary, {{"list", "1"}});
  EXPECT_EQ(list1["running_words"], "214");
  EXPECT_EQ(list1["tokens_found"], "9");
  EXPECT_EQ(list1["words_covered"], "24");
  EXPECT_EQ(list1["words_covered_pct"], "11.21");
  EXPECT_EQ(list1["types_in_list"], "20");
  EXPECT_EQ(list1["types_found_pct"], "45.00");
  EXPECT_EQ(list1["families_found"], "7");
  auto all = row_where(summary, {{"list", "all"}});
  EXPECT_EQ(all["words_covered"], "70");
  EXPECT_EQ(all["cumulative_pct"], "32.71");
  EXPECT_EQ(summary.back()[0], "all");

  // "take notes" once in fieldwork.txt: 1 / 214 x 1,000,000 = 4672.90; one
  // file of three.
  const auto types = table("types");
  EXPECT_EQ(types[0].back(), "seminar.txt");
  auto take = row_where(types, {{"type", "take notes"}});
  EXPECT_EQ(take["role"], "head");
  EXPECT_EQ(take["per_million"], "4672.90");
  EXPECT_EQ(take["range_pct"], "33.33");
  EXPECT_EQ(take["fieldwork.txt"], "1");
  auto played = row_where(types, {{"type", "played a key role"}});
  EXPECT_EQ(played["head"], "play a role");
  EXPECT_EQ(played["role"], "member");

  // The family "play a role": the head in review.txt, "played a key role" in
  // seminar.txt (DP and D worked out at SpreadTest).
  auto role = row_where(table("families"), {{"head", "play a role"}});
  EXPECT_EQ(role["family_frequency"], "2");
  EXPECT_EQ(role["head_frequency"], "1");
  EXPECT_EQ(role["members_found"], "1");
  EXPECT_EQ(role["members"], "played a key role");
  EXPECT_EQ(role["range"], "2");
  EXPECT_EQ(role["per_million"], "9345.79");
  EXPECT_EQ(role["dp"], "0.5172");
  EXPECT_EQ(role["juilland_d"], "0.5000");
  EXPECT_EQ(role["review.txt"], "1");
  EXPECT_EQ(role["seminar.txt"], "1");

  // The listed forms that never occurred, by their families.
  const auto missing = table("not_found");
  EXPECT_EQ(row_where(missing, {{"type", "making progress"}})["head"], "make progress");
  EXPECT_EQ(row_where(missing, {{"type", "make progress"}})["role"], "head");
  EXPECT_EQ(missing.size(), 1 + (20 - 9) + (11 - 9) + (11 - 9));

  // fieldwork.txt: take notes twice and made progress, 6 words of 75 (8.00 %).
  auto fieldwork = row_where(table("files"), {{"name", "fieldwork.txt"}});
  // A cell's "\\" is written "\\\\" (on Windows, in every path).
  EXPECT_EQ(fieldwork["path"], test::replace_all(dir.file("corpus/fieldwork.txt"), "\\", "\\\\"));
  EXPECT_EQ(fieldwork["words"], "75");
  EXPECT_EQ(fieldwork["list_1_pct"], "8.00");
  EXPECT_FALSE(dir.exists("with_collo_tables/tables.xlsx")) << "the workbook only when asked for";
}

TEST_F(ExampleTablesTest, EveryRowHasTheHeaderColumnsAndLfLineEnds) {
  test::FakeHost host;
  ASSERT_TRUE(run("with_collo.txt", true, host));
  for (const char* name : {"summary", "types", "families", "not_found", "files"}) {
    const std::string text = dir.read(std::string("with_collo_tables/") + name + ".tsv");
    EXPECT_EQ(text.find('\r'), std::string::npos) << name;
    EXPECT_EQ(text.back(), '\n') << name;
    const auto rows = table(name);
    for (const auto& row : rows) EXPECT_EQ(row.size(), rows[0].size()) << name;
  }
}

TEST_F(ExampleTablesTest, AFolderThatCannotBeMadeFailsTheRun) {
  dir.write("with_collo_tables", "a file in the way");
  test::FakeHost host;
  EXPECT_THROW(run("with_collo.txt", true, host), IoError);
  EXPECT_EQ(dir.read("with_collo_tables"), "a file in the way");
}

// The essays of tests/data/profile, with an input whose name holds a TAB.
class EssayTablesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bed.ctx().settings.save_tables = true;
  }
  test::ProfileBed bed;
};

TEST_F(EssayTablesTest, ANameWithATabIsEscaped) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows allows no TAB in a file name";
#endif
  fs::copy_file(bed.dir.file("essay1.txt"), bed.dir.file("tab\there.txt"));
  ASSERT_TRUE(bed.run({"tab\there.txt", "essay2.txt"}));
  const auto files = tsv_rows(bed.dir.file("result_collo_tables/files.tsv"));
  ASSERT_EQ(files.size(), 3u);
  EXPECT_EQ(files[1][0], "tab\\there.txt");
  EXPECT_EQ(files[1][1], bed.dir.file("tab\\there.txt"));
  const auto types = tsv_rows(bed.dir.file("result_collo_tables/types.tsv"));
  EXPECT_EQ(types[0][types[0].size() - 2], "tab\\there.txt");
  for (const auto& row : types) EXPECT_EQ(row.size(), types[0].size());
}

// The files of a folder by name, with their bytes.
std::map<std::string, std::string> folder_files(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) files[path_text(entry.path().filename())] = read_file(path_text(entry.path()));
  return files;
}

// The tables of a run take their places all together or not at all: when one
// cannot, the run fails and the tables of the run before stay as they were,
// with no temporary file beside them.
TEST_F(EssayTablesTest, AFailedWriteLeavesTheTablesBefore) {
  bed.ctx().settings.save_workbook = true;
  ASSERT_TRUE(bed.run());
  const auto before = folder_files(bed.dir.file("result_collo_tables"));
  ASSERT_EQ(before.size(), 6u);
  set_fault_hook([](FileStep step, const std::string& path) {
    return step == FileStep::kRename && path.ends_with("/types.tsv") ? EIO : 0;
  });
  EXPECT_THROW(bed.run({"essay1.txt"}), IoError);
  set_fault_hook({});
  EXPECT_EQ(folder_files(bed.dir.file("result_collo_tables")), before);
}

TEST_F(EssayTablesTest, BatchModeGivesEveryInputItsOwnTables) {
  bed.ctx().settings.BatchFiles = true;
  ASSERT_TRUE(bed.run());
  for (const char* n : {"1", "2", "3"}) {
    const std::string folder = std::string("essay") + n + "_collo_tables/";
    // The result itself is the one of a batch run without tables.
    EXPECT_EQ(test::mask_timing(bed.dir.read(std::string("essay") + n + "_collo.txt")),
              test::mask_timing(test::replace_all(test::profile_data(std::string("expected/batch_alpha_essay") + n +
                                                                      ".txt"),
                                                  "@ROOT@", bed.dir.path())));
    const auto files = tsv_rows(bed.dir.file(folder + "files.tsv"));
    ASSERT_EQ(files.size(), 2u) << folder;
    EXPECT_EQ(files[1][0], std::string("essay") + n + ".txt");
    const auto types = tsv_rows(bed.dir.file(folder + "types.tsv"));
    EXPECT_EQ(types[0].back(), std::string("essay") + n + ".txt");
    // With one file, every type's range is 1 and its spread cannot be measured.
    for (size_t r = 1; r < types.size(); ++r) {
      EXPECT_EQ(types[r][6], "1");
      EXPECT_EQ(types[r][8], "0.0000");
      EXPECT_EQ(types[r][9], "1.0000");
      EXPECT_EQ(types[r][4], types[r].back());
    }
    const auto summary = tsv_rows(bed.dir.file(folder + "summary.tsv"));
    EXPECT_EQ(summary[1][1], files[1][3]) << "the file's words are the corpus's";
  }
  const auto coverage_lines = std::count_if(bed.host.pane.begin(), bed.host.pane.end(),
                                            [](const std::string& line) { return line.rfind(" Coverage: ", 0) == 0; });
  EXPECT_EQ(coverage_lines, 3);
}

TEST_F(EssayTablesTest, TablesDirInBatchModeHoldsEachFilesFolder) {
  bed.ctx().settings.BatchFiles = true;
  bed.ctx().settings.tables_dir = bed.dir.file("all");
  bed.ctx().settings.tables_format = TablesFormat::kCsv;
  bed.ctx().settings.save_workbook = true;
  ASSERT_TRUE(bed.run());
  for (const char* n : {"1", "2", "3"}) {
    const std::string folder = std::string("all/essay") + n + "_collo_tables/";
    EXPECT_TRUE(bed.dir.exists(folder + "types.csv")) << folder;
    EXPECT_TRUE(bed.dir.exists(folder + "tables.xlsx")) << folder;
    EXPECT_FALSE(bed.dir.exists(folder + "types.tsv")) << folder;
  }
}

// The library's errors come with the system's reason for them.
TEST(WorkbookTest, AWorkbookThatCannotBeWrittenSaysWhy) {
  const std::atomic<bool> dropped = false;
  try {
    write_workbook("/nonexistent-folder/tables.xlsx", {}, dropped);
    ADD_FAILURE() << "no error";
  } catch (const IoError& e) {
    EXPECT_NE(std::string(e.what()).find("No such file or directory"), std::string::npos) << e.what();
  }
}

// The files a process has open (Linux).
size_t open_files() {
  return static_cast<size_t>(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

// A workbook dropped before its close writes nothing and keeps nothing: no
// temporary file of its sheets stays open, nor on Windows under its name
// beside it.
TEST(WorkbookTest, ADroppedWorkbookLeavesNoFileOpenOrBehind) {
  test::TempDir dir;
  const std::vector<Table> tables = {{"one", {"n"}, 5, 0, [](size_t row, RowSink& sink) {
                                        sink.whole(static_cast<int64_t>(row));
                                        sink.end_row();
                                      }},
                                     {"two", {"t"}, 5, 0, [](size_t, RowSink& sink) {
                                        sink.text("word");
                                        sink.end_row();
                                      }}};
  const bool linux_fds = fs::exists("/proc/self/fd");
  const size_t open_before = linux_fds ? open_files() : 0;
  for (int i = 0; i < 3; ++i) {
    const std::atomic<bool> dropped = true;
    write_workbook(dir.file("tables.xlsx"), tables, dropped);
  }
  EXPECT_TRUE(fs::is_empty(fs_path(dir.path())));
  if (linux_fds) {
    EXPECT_EQ(open_files(), open_before);
  }
}

// A finished workbook is read back: one whole passes, also with a row of
// empty texts (which the library leaves out); one whose part lost its end or
// a stretch of rows, or lacks a sheet, fails naming the part.
TEST(WorkbookTest, ReadingBackFindsAPartNotWrittenWhole) {
#ifdef _WIN32
  GTEST_SKIP() << "the parts are edited by Python through a POSIX shell";
#endif
  test::TempDir dir;
  const std::vector<Table> tables = {
      {"numbers", {"n"}, 300, 0, [](size_t row, RowSink& sink) {
         sink.whole(static_cast<int64_t>(row));
         sink.end_row();
       }},
      {"texts", {"t"}, 3, 0, [](size_t row, RowSink& sink) {
         sink.text(row == 1 ? "" : "word");
         sink.end_row();
       }}};
  const std::atomic<bool> dropped = false;
  write_workbook(dir.file("whole.xlsx"), tables, dropped);
  struct Case {
    const char* part;
    const char* edit;
    const char* fault;  // nullptr: whole
  };
  const Case cases[] = {
      {"xl/worksheets/sheet1.xml", "t", nullptr},
      {"xl/worksheets/sheet1.xml", "t[:len(t) // 2]", "its part xl/worksheets/sheet1.xml is cut short"},
      {"xl/worksheets/sheet1.xml", "re.sub(r'<row r=\"7\".*?</row>', '', t)",
       "its part xl/worksheets/sheet1.xml misses rows"},
      {"xl/worksheets/sheet2.xml", "t.replace('<row r=\"2\"', '<row r=\"9\"', 1)",
       "its part xl/worksheets/sheet2.xml misses rows"},
      {"xl/styles.xml", "t[:-12]", "its part xl/styles.xml is cut short"},
      {"xl/worksheets/sheet2.xml", "None", "it misses a sheet"},
  };
  for (const Case& row : cases) {
    // The workbook copied with the part changed by a Python expression of its text t.
    const std::string edited = dir.file("edited.xlsx");
    dir.write("edit.py", std::string("import re, zipfile\n"
                                     "with zipfile.ZipFile('whole.xlsx') as a, "
                                     "zipfile.ZipFile('edited.xlsx', 'w', zipfile.ZIP_DEFLATED) as b:\n"
                                     "    for m in a.infolist():\n"
                                     "        t = a.read(m).decode()\n"
                                     "        if m.filename == '") +
                             row.part + "': t = " + row.edit +
                             "\n"
                             "        if t is not None: b.writestr(m.filename, t)\n");
    ASSERT_EQ(std::system(("cd '" + dir.path() + "' && python3 edit.py").c_str()), 0);
    try {
      check_workbook(edited, {301, 3}, "tables.xlsx");
      EXPECT_EQ(row.fault, nullptr) << row.part << " " << row.edit;
    } catch (const IoError& e) {
      ASSERT_NE(row.fault, nullptr) << e.what();
      EXPECT_EQ(std::string(e.what()), std::string("cannot write tables.xlsx: ") + row.fault +
                                           ": a temporary file of the workbook could not be written whole");
    }
  }
}

}  // namespace
}  // namespace brixtel
