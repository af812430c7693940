// Runs at the edges of size: the most input files a stored record has count
// slots for, more files than that, an input of over a million lines, one line of 10 MB, bytes no
// text file should hold, and a list of 200,000 lines. Under the sanitizers the
// two largest inputs are cut down, as they only cost time there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProfileBed.h"
#include "Sanitized.h"
#include "io/Text.h"

namespace brixtel {
namespace {

constexpr int kShrink = test::kSanitized ? 10 : 1;

class ScaleTest : public ::testing::Test {
 protected:
  ScaleTest() {
    bed.dir.write("BaseCollo1.txt", "make a decision\r\n\tmade a decision\r\n");
    bed.dir.write("BaseCollo2.txt", "take part\r\n");
    bed.dir.write("BaseCollo3.txt", "look up\r\n\tlooked up\r\nby the way\r\n");
  }

  bool logged(const std::string& line) const {
    for (const std::string& pane_line : bed.host.pane)
      if (pane_line == line) return true;
    return false;
  }
  // The three totals logged for the one input file of a run.
  void expect_totals(int64_t lines, int64_t words, int64_t collocations) const {
    EXPECT_TRUE(logged(" \tNumber of lines: " + format_grouped(lines))) << lines;
    EXPECT_TRUE(logged(" \tNumber of words: " + format_grouped(words))) << words;
    EXPECT_TRUE(logged(" \tNumber of collocations: " + format_grouped(collocations))) << collocations;
  }
  std::string result() const { return bed.dir.read("result_collo.txt"); }

  test::ProfileBed bed;
};

std::vector<std::string> numbered_inputs(const test::TempDir& dir, int count) {
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) {
    names.push_back("in" + std::to_string(i) + ".txt");
    dir.write(names.back(), i == count ? "We take part.\n" : "They make a decision.\n");
  }
  return names;
}

TEST_F(ScaleTest, CombinedRunOf256FilesCountsEveryFileInItsOwnColumn) {
  ASSERT_TRUE(bed.run(numbered_inputs(bed.dir, MAX_FILES_NUM)));
  const std::string text = result();
  EXPECT_NE(text.find(" Input File Name: " + bed.dir.file("in256.txt")), std::string::npos);
  EXPECT_NE(text.find("     1\tCollocations appear in 255 input files\r\n"), std::string::npos);
  EXPECT_NE(text.find("\t    F256\r\n"), std::string::npos);
  EXPECT_EQ(bed.ctx().state.G_FILENUM, 256);
  // take part: found in the last file only, counted in its column.
  const size_t row = text.find("take part ");
  ASSERT_NE(row, std::string::npos);
  const std::string line = text.substr(row, text.find("\r\n", row) - row);
  EXPECT_EQ(line.substr(line.size() - 14), "\t     0\t     1");
}

// The cells of a line split at TABs, blanks around each taken off.
std::vector<std::string> cells_of(const std::string& line) {
  std::vector<std::string> cells;
  size_t begin = 0;
  while (true) {
    const size_t tab = line.find('\t', begin);
    std::string cell = line.substr(begin, tab == std::string::npos ? std::string::npos : tab - begin);
    cell.erase(0, cell.find_first_not_of(' '));
    cell.erase(cell.find_last_not_of(' ') + 1);
    cells.push_back(cell);
    if (tab == std::string::npos) return cells;
    begin = tab + 1;
  }
}

// Past the record's slots: file i holds "make a decision" i % 3 times and
// "made a decision" when i is a multiple of 5 (one family); the last file
// holds "take part" too. Every column, range, total and the tables' columns
// are checked against those counts, in each order of the lists (the numeric
// orders move the records in the node store).
struct ManyFilesCase {
  int files;
  bool by_freq;
  bool by_range;
};

class ManyFilesTest : public ScaleTest, public ::testing::WithParamInterface<ManyFilesCase> {
 protected:
  struct Expected {
    std::vector<int> counts;
    int range = 0;
    int total = 0;
  };
  static Expected expected(int files, int (*count)(int)) {
    Expected e;
    for (int i = 1; i <= files; ++i) {
      e.counts.push_back(count(i));
      e.range += count(i) > 0 ? 1 : 0;
      e.total += count(i);
    }
    return e;
  }
  static int head_count(int i) { return i % 3; }
  static int member_count(int i) { return i % 5 == 0 ? 1 : 0; }
  static int family_count(int i) { return head_count(i) + member_count(i); }

  std::vector<std::string> inputs(int files) {
    std::vector<std::string> names;
    for (int i = 1; i <= files; ++i) {
      std::string text;
      for (int k = 0; k < head_count(i); ++k) text += "They make a decision.\n";
      if (member_count(i) > 0) text += "We made a decision.\n";
      if (i == files) text += "We take part.\n";
      names.push_back("in" + std::to_string(i) + ".txt");
      bed.dir.write(names.back(), text);
    }
    return names;
  }

  // The cells of the result line that begins with text, the n-th such line.
  static std::vector<std::string> row(const std::string& result, const std::string& text, int n) {
    size_t at = 0;
    for (int k = 0; k <= n; ++k) {
      at = result.find("\r\n" + text + " ", at);
      if (at == std::string::npos) return {};
      at += 2;
    }
    return cells_of(result.substr(at, result.find("\r\n", at) - at));
  }
  static void expect_columns(const std::vector<std::string>& cells, size_t first, const Expected& e) {
    ASSERT_EQ(cells.size(), first + e.counts.size());
    for (size_t f = 0; f < e.counts.size(); ++f)
      EXPECT_EQ(cells[first + f], std::to_string(e.counts[f])) << "file " << f + 1;
  }
};

TEST_P(ManyFilesTest, EveryFileHasItsColumnAndCountsInTheRange) {
  const int files = GetParam().files;
  RunSettings& settings = bed.ctx().settings;
  settings.save_tables = true;
  settings.sortbyfreq = GetParam().by_freq;
  settings.sortbyrange = GetParam().by_range;
  settings.sortbyalpha = !settings.sortbyfreq && !settings.sortbyrange;
  ASSERT_TRUE(bed.run(inputs(files)));
  const std::string text = result();
  EXPECT_EQ(bed.ctx().state.G_FILENUM, files);
  EXPECT_NE(text.find("\t    F" + std::to_string(files) + "\r\n"), std::string::npos);

  const Expected head = expected(files, head_count);
  const Expected member = expected(files, member_count);
  const Expected family = expected(files, family_count);
  // Type lines: text, range, frequency, one column a file.
  const auto head_row = row(text, "make a decision", 0);
  ASSERT_FALSE(head_row.empty());
  EXPECT_EQ(head_row[1], std::to_string(head.range));
  EXPECT_EQ(head_row[2], std::to_string(head.total));
  expect_columns(head_row, 3, head);
  const auto member_row = row(text, "made a decision", 0);
  ASSERT_FALSE(member_row.empty());
  EXPECT_EQ(member_row[1], std::to_string(member.range));
  expect_columns(member_row, 3, member);
  // The family line: text, range, head frequency, family count, one column a file.
  const auto family_row = row(text, "make a decision", 1);
  ASSERT_FALSE(family_row.empty());
  EXPECT_EQ(family_row[1], std::to_string(family.range));
  EXPECT_EQ(family_row[3], std::to_string(family.total));
  expect_columns(family_row, 4, family);
  const auto last_only = row(text, "take part", 0);
  ASSERT_FALSE(last_only.empty());
  EXPECT_EQ(last_only[1], "1");
  EXPECT_EQ(last_only.back(), "1");

  // The range tables count every file.
  const auto range_line = [](int items, int range) {
    return pad_left(items, 6) + "\tCollocations appear in " + pad_left(range, 2) + " input files\r\n";
  };
  EXPECT_NE(text.find("Table of Ranges: Types\r\n\r\n" + range_line(1, 1) + range_line(1, member.range) +
                      range_line(1, head.range) + "\r\n"),
            std::string::npos);
  EXPECT_NE(text.find("Table of Ranges: Families\r\n\r\n" + range_line(1, 1) + range_line(1, family.range) + "\r\n"),
            std::string::npos);

  // The tables: one column a file, headed by its name.
  const std::string types = bed.dir.read("result_collo_tables/types.tsv");
  const std::vector<std::string> lines = split_lines(types, LineEnds::kLfOrCrLf);
  ASSERT_FALSE(lines.empty());
  const auto header = cells_of(lines[0]);
  EXPECT_EQ(header.back(), "in" + std::to_string(files) + ".txt");
  bool seen = false;
  for (const std::string& line : lines) {
    const auto cells = cells_of(line);
    if (cells.size() < 3 || cells[2] != "make a decision") continue;
    seen = true;
    EXPECT_EQ(cells[6], std::to_string(head.range));
    expect_columns(cells, 10, head);
  }
  EXPECT_TRUE(seen);
}

INSTANTIATE_TEST_SUITE_P(PastTheRecordsSlots, ManyFilesTest,
                         ::testing::Values(ManyFilesCase{257, false, false}, ManyFilesCase{257, true, false},
                                           ManyFilesCase{1000, false, true}));

TEST_F(ScaleTest, InputOfOverAMillionLines) {
  const int pairs = 500001 / kShrink;
  std::string text;
  for (int i = 0; i < pairs; ++i) text += "They make a decision\r\nand take part.\n";
  bed.dir.write("long.txt", text);
  ASSERT_TRUE(bed.run({"long.txt"}));
  expect_totals(2 * pairs, 7 * pairs, 2 * pairs);
  EXPECT_TRUE(logged("Line: " + std::to_string(1000000 / kShrink)));
}

TEST_F(ScaleTest, OneLineOf10Megabytes) {
  const int repeats = 10 * 1024 * 1024 / 16 / kShrink;
  std::string line;
  for (int i = 0; i < repeats; ++i) line += "make a decision ";
  bed.dir.write("wide.txt", line);
  ASSERT_TRUE(bed.run({"wide.txt"}));
  expect_totals(1, 3 * repeats, repeats);
}

TEST_F(ScaleTest, NulBytesHighBytesAndLoneCarriageReturns) {
  // NUL and bytes above 127 are dropped inside words; a lone CR ends a line.
  bed.dir.write("odd.txt", std::string("make a\0 decision\rtake\xe9 part\r\xff\xfe look\x80 up\r\0\0\0\rby the way", 54));
  ASSERT_TRUE(bed.run({"odd.txt"}));
  expect_totals(5, 10, 4);
  const std::string text = result();
  for (const char* type : {"make a decision ", "take part ", "look up ", "by the way "})
    EXPECT_NE(text.find(std::string("\r\n") + type), std::string::npos) << type;
}

TEST_F(ScaleTest, ListOf200000LinesIsSearchedLoadedAndUpdated) {
  // 20,000 families of a head and nine members, all distinct: "qabcd" + " z" + suffix.
  std::string list;
  std::string text;
  for (int family = 0; family < 20000; ++family) {
    const std::string letters = test::letters_of(family);
    for (int member = 0; member < 10; ++member) {
      const std::string collocation = "q" + letters + " z" + std::string(1, static_cast<char>('a' + member));
      list += (member == 0 ? "" : "\t") + collocation + "\r\n";
      if (family % 100 == 0) text += collocation + ".\n";
    }
  }
  bed.dir.write("BaseCollo3.txt", list);
  bed.dir.write("found.txt", text);
  bed.ctx().settings.Udate_Basewords = true;
  ASSERT_TRUE(bed.run({"found.txt"}));
  expect_totals(2000, 4000, 2000);
  EXPECT_NE(result().find(" Number of Basecollo3.txt types: 200000  Number of Basecollo3.txt families: 20000\r\n"),
            std::string::npos);
  const std::vector<std::string> updated = split_lines(bed.dir.read("BaseCollo3.txt"), LineEnds::kLfOrCrLf);
  ASSERT_EQ(updated.size(), 200000u);
  EXPECT_EQ(updated[0], "10\tqaaaa za 1");
  EXPECT_EQ(updated[1], "\t\tqaaaa zb 1");
  EXPECT_EQ(updated[10], "0\tqaaab za 0");
}

}  // namespace
}  // namespace brixtel
