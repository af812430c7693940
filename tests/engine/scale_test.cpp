// Runs at the edges of size: the most input files a combined run can count,
// one more, an input of over a million lines, one line of 10 MB, bytes no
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

TEST_F(ScaleTest, CombinedRunOf257FilesIsRefusedBeforeAnyScan) {
  EXPECT_FALSE(bed.run(numbered_inputs(bed.dir, MAX_FILES_NUM + 1)));
  const std::string refusal = "More than 256 files selected for processing, cannot run";
  EXPECT_EQ(bed.host.messages, std::vector<std::string>{refusal});
  EXPECT_EQ(bed.host.pane, std::vector<std::string>{"ERROR " + refusal});
  EXPECT_FALSE(bed.dir.exists("result_collo.txt"));
  EXPECT_TRUE(bed.host.progress.empty());
}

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
