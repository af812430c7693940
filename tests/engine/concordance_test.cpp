// Hits in context: the context cut around a hit, and the concordance of a
// run as a file of its own and in the tables folder.
#include "tables/Concordance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <tuple>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "ProfileBed.h"
#include "ResultText.h"
#include "SourceTree.h"
#include "TempDir.h"
#include "engine/Engine.h"
#include "io/TextDecoding.h"
#include "io/TextFile.h"

namespace brixtel {
namespace {

namespace fs = std::filesystem;

struct ContextCase {
  const char* name;
  std::string text;
  std::string hit;  // found in text; its first place is the hit
  // The limit for each side on its own, the hit not counted: 4 leaves "789 " and " 012" around the
  // hit in CutToTheCount. With unicode it counts code points, without it bytes.
  size_t characters;
  bool unicode;
  HitInContext expected;
};

class ContextTest : public ::testing::TestWithParam<ContextCase> {};

TEST_P(ContextTest, CutsAroundTheHit) {
  const ContextCase& c = GetParam();
  const size_t at = c.text.find(c.hit);
  ASSERT_NE(at, std::string::npos);
  // Offsets are in bytes with the end exclusive, in the Unicode rows too: in CutToTheCount the hit
  // runs from 11 to 14.
  const Hit hit{0, 1, static_cast<int64_t>(at), static_cast<int64_t>(at + c.hit.size())};
  const HitInContext got = hit_in_context(c.text, hit, c.characters, c.unicode);
  EXPECT_EQ(got.left, c.expected.left);
  EXPECT_EQ(got.hit, c.expected.hit);
  EXPECT_EQ(got.right, c.expected.right);
}

// A line break becomes one blank and counts as one character, be it CR, LF or CR LF. In
// LineBreaksAreOneBlankEach the last four characters before the hit are b, CR, c and LF, hence "b
// c ". In UnicodeCountsCharacters three characters on the left take four bytes and on the right
// six; BytesWithoutUnicode counts bytes instead and so cuts two-byte letters in half.
const ContextCase kContextCases[] = {
    {"ShortTextWhole", "we make a decision now", "make a decision", 60, false, {"we ", "make a decision", " now"}},
    {"CutToTheCount", "0123456789 hit 0123456789", "hit", 4, false, {"789 ", "hit", " 012"}},
    {"LineBreaksAreOneBlankEach", "a\r\nb\rc\nhit\r\nd\n\ne", "hit", 4, false, {"b c ", "hit", " d  "}},
    {"CrLfCountsAsOneCharacter", "xy\r\nhit\r\nzw", "hit", 2, false, {"y ", "hit", " z"}},
    {"UnicodeCountsCharacters", "\xC3\xA9t\xC3\xA9 hit \xE2\x80\x94\xC3\xA0 b", "hit", 3, true,
     {"t\xC3\xA9 ", "hit", " \xE2\x80\x94\xC3\xA0"}},
    {"BytesWithoutUnicode", "\xC3\xA9t\xC3\xA9 hit \xC3\xA0", "hit", 2, false, {"\xA9 ", "hit", " \xC3"}},
};
INSTANTIATE_TEST_SUITE_P(Cases, ContextTest, ::testing::ValuesIn(kContextCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The hits of a file read in small blocks, around one long line or many
// short ones: each hit's context as cut from the whole text, also where the
// hit or its context crosses a block's end.
struct BlockedCase {
  const char* name;
  std::string piece;  // repeated to make the file; "hit" in it is a hit
  bool unicode;
};

class BlockedContextTest : public ::testing::TestWithParam<BlockedCase> {};

TEST_P(BlockedContextTest, SameContextsAsFromTheWholeText) {
  const BlockedCase& c = GetParam();
  test::TempDir dir;
  // At least 3000 bytes, so the text is longer than even the largest block below, 1000. The
  // 24-byte piece of OneLongLine is repeated 125 times and gives 125 hits.
  std::string text;
  while (text.size() < 3000) text += c.piece;
  dir.write("long.txt", text);
  std::vector<Hit> hits;
  for (size_t at = text.find("hit"); at != std::string::npos; at = text.find("hit", at + 1))
    hits.push_back(Hit{0, 1, static_cast<int64_t>(at), static_cast<int64_t>(at + 3)});
  std::reverse(hits.begin(), hits.end());  // in any order
  ASSERT_GT(hits.size(), 20u);
  const TextReading reading{c.unicode, Encoding::kAuto};
  const std::string whole = read_text(dir.file("long.txt"), reading).text;
  // The offsets were taken from text before it was written. If decoding changed a byte, they could
  // point elsewhere in whole, and the contexts compared below would mean nothing.
  ASSERT_EQ(whole, text);
  for (const size_t block : {size_t{7}, size_t{64}, size_t{1000}}) {
    // The hits go in from last to first and result i must belong to hits[i], so results found
    // while reading the file forwards have to be put back in the caller's order. With 20
    // characters a side, one context is longer than several 7-byte blocks.
    const std::vector<HitInContext> got = hits_in_context(dir.file("long.txt"), reading, hits, 20, block);
    ASSERT_EQ(got.size(), hits.size());
    for (size_t i = 0; i < hits.size(); ++i) {
      const HitInContext expected = hit_in_context(whole, hits[i], 20, c.unicode);
      SCOPED_TRACE("block " + std::to_string(block) + ", hit at " + std::to_string(hits[i].begin));
      EXPECT_EQ(got[i].left, expected.left);
      EXPECT_EQ(got[i].hit, expected.hit);
      EXPECT_EQ(got[i].right, expected.right);
    }
  }
}

// In ShortCrLfLines the piece is 14 bytes long, so bytes 63 and 64 of the file are a CR LF pair: a
// block end at 64 falls between them, and the pair must still become one blank. In UnicodeLongLine
// a block end at 56, a multiple of 7, falls inside the three-byte dash.
INSTANTIATE_TEST_SUITE_P(
    Cases, BlockedContextTest,
    ::testing::Values(BlockedCase{"OneLongLine", "one hit and some words, ", false},
                      BlockedCase{"UnicodeLongLine", "\xC3\xA9t\xC3\xA9 hit \xE2\x80\x94 caf\xC3\xA9s, ", true},
                      BlockedCase{"ShortCrLfLines", "a hit\r\n\r\nword\r", false}),
    [](const auto& row) { return std::string(row.param.name); });

std::vector<std::string> lines_of(const std::string& text) { return split_lines(text, LineEnds::kLfOrCrLf); }

// Splits at each tab and keeps empty cells, also a last one: "a\t\tb" gives a, an empty cell and
// b. Escapes stay as they are in the file.
std::vector<std::string> cells_of(const std::string& row) {
  std::vector<std::string> cells;
  size_t from = 0;
  for (size_t tab = row.find('\t'); tab != std::string::npos; from = tab + 1, tab = row.find('\t', from))
    cells.push_back(row.substr(from, tab - from));
  cells.push_back(row.substr(from));
  return cells;
}

class ExampleConcordanceTest : public ::testing::Test {
 protected:
  ExampleConcordanceTest() {
    const fs::path examples = test::kExamples;
    for (const char* list : {"BaseCollo1.txt", "BaseCollo2.txt", "BaseCollo3.txt"})
      fs::copy_file(examples / list, dir.file(list));
    fs::create_directory(dir.file("corpus"));
    for (const char* text : kTexts) fs::copy_file(examples / "corpus" / text, dir.file(std::string("corpus/") + text));
    fs::create_directory(dir.file("work"));
  }

  // A run of the example; the result is named `result`, kwic the concordance file.
  bool run(const std::string& result, const std::string& kwic, bool tables, bool batch = false,
           TablesFormat format = TablesFormat::kTsv) {
    // Host, engine and settings are new for each call; only the files in dir carry over when a
    // test runs twice.
    test::FakeHost host;
    Engine engine(host, dir.path(), dir.file("work/"));
    RunSettings& settings = engine.settings();
    engine.context().G_SAVENAME = dir.file(result);
    settings.dialect = Dialect::k64;
    settings.save_tables = tables;
    settings.BatchFiles = batch;
    settings.tables_format = format;
    if (!kwic.empty()) {
      settings.kwic_file = dir.file(kwic);
      settings.hits_per_type = 50;
    }
    for (const char* text : kTexts) host.files.push_back(dir.file(std::string("corpus/") + text));
    return engine.PROCESS_FILESCLICK();
  }

  // Given to the run in this order, which BatchRunAppendsEachFilesRows checks by index.
  static constexpr const char* kTexts[] = {"fieldwork.txt", "review.txt", "seminar.txt"};
  test::TempDir dir;
};

TEST_F(ExampleConcordanceTest, RowsInContextOrderedByListTypeFileAndLine) {
  ASSERT_TRUE(run("plain_collo.txt", "", false));
  ASSERT_TRUE(run("with_collo.txt", "kwic.tsv", true));

  // The result file stays as it is.
  EXPECT_EQ(test::mask_timing(dir.read("plain_collo.txt")), test::mask_timing(dir.read("with_collo.txt")));

  const std::vector<std::string> rows = lines_of(dir.read("kwic.tsv"));
  ASSERT_GT(rows.size(), 2u);
  EXPECT_EQ(rows[0], "list\ttype\tfile\tline\tleft_context\thit\tright_context");
  // A cell's "\\" is written "\\\\" (on Windows, in every path).
  const std::string took = "1\ttook notes\t" + test::replace_all(dir.file("corpus/fieldwork.txt"), "\\", "\\\\") +
                           "\t2\tk. We carried out twelve interviews in the harbour town and \ttook notes\t"
                           " by hand. At first sight the fishermen seemed wary, but most";
  EXPECT_NE(std::find(rows.begin(), rows.end(), took), rows.end()) << dir.read("kwic.tsv");

  // Every row: seven cells, sorted by list, type, file and line.
  std::vector<std::vector<std::string>> cells;
  for (size_t i = 1; i < rows.size(); ++i) {
    cells.push_back(cells_of(rows[i]));
    ASSERT_EQ(cells.back().size(), 7u) << rows[i];
  }
  for (size_t i = 1; i < cells.size(); ++i) {
    const auto key = [](const std::vector<std::string>& r) {
      return std::make_tuple(std::stoi(r[0]), r[1], r[2], std::stoi(r[3]));
    };
    // Strictly less: two rows equal in list, type, file and line fail as well. cells lacks the
    // header, so cells[i] is rows[i + 1].
    EXPECT_LT(key(cells[i - 1]), key(cells[i])) << rows[i + 1];
  }

  // The tables folder holds the same rows.
  EXPECT_EQ(dir.read("with_collo_tables/kwic.tsv"), dir.read("kwic.tsv"));
}

// Either the name or the format is enough: hits.CSV becomes CSV while the format is kTsv, and
// hits.tsv becomes CSV through kCsv.
TEST_F(ExampleConcordanceTest, CsvByItsNameOrByTheTablesFormat) {
  constexpr const char* kCsvHeader = "list,type,file,line,left_context,hit,right_context";
  ASSERT_TRUE(run("a_collo.txt", "hits.CSV", false));
  EXPECT_EQ(lines_of(dir.read("hits.CSV")).at(0), kCsvHeader);
  ASSERT_TRUE(run("b_collo.txt", "hits.tsv", true, false, TablesFormat::kCsv));
  EXPECT_EQ(lines_of(dir.read("hits.tsv")).at(0), kCsvHeader);
  EXPECT_EQ(dir.read("hits.tsv"), dir.read("b_collo_tables/kwic.csv"));
  EXPECT_EQ(dir.read("hits.tsv"), dir.read("hits.CSV"));
}

TEST_F(ExampleConcordanceTest, BatchRunAppendsEachFilesRows) {
  ASSERT_TRUE(run("unused_collo.txt", "kwic.tsv", false, true));
  const std::vector<std::string> rows = lines_of(dir.read("kwic.tsv"));
  ASSERT_GT(rows.size(), 1u);
  EXPECT_EQ(std::count(rows.begin(), rows.end(), rows[0]), 1) << "one header";
  // The files' blocks follow each other in input order, each file's present.
  std::vector<size_t> file_order;
  for (size_t i = 1; i < rows.size(); ++i) {
    const std::string file = cells_of(rows[i]).at(2);
    // A path that matches none of the texts gives index 3, which fails the comparison below.
    const size_t index = static_cast<size_t>(
        std::find_if(std::begin(kTexts), std::end(kTexts), [&](const char* text) { return file.ends_with(text); }) -
        std::begin(kTexts));
    // Consecutive rows of one file add its index once. Rows of files 0, 0, 1, 0 would give {0, 1,
    // 0}, so {0, 1, 2} proves the blocks whole, in order and all present.
    if (file_order.empty() || file_order.back() != index) file_order.push_back(index);
  }
  EXPECT_EQ(file_order, (std::vector<size_t>{0, 1, 2}));
}

}  // namespace
}  // namespace brixtel
