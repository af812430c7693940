// An input file read block by block gives the text, lines and decoding
// figures of the file read whole, for any block size.
#include "io/InputText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempDir.h"
#include "Utf16Bytes.h"
#include "io/IoError.h"
#include "io/LineBlocks.h"
#include "scan/InputLines.h"

namespace brixtel {
namespace {

struct Case {
  const char* name;
  std::string bytes;
  TextReading reading;
};

const TextReading kBytes{};
const TextReading kAuto{true, Encoding::kAuto};
const TextReading kUtf16{true, Encoding::kUtf16};

using test::utf16_bytes;

std::vector<Case> cases() {
  const std::string ten_megabytes(10 << 20, 'w');
  return {
      {"Empty", "", kBytes},
      {"NoFinalLineEnd", "make a decision\nthen take part", kBytes},
      {"CrLfAtEveryPlace", "ab\r\ncd\r\n\r\nef\rg\r\n\r", kBytes},
      {"LoneCrAtTheEnd", "a\rb\r", kBytes},
      {"OnlyLineEnds", "\n\r\n\r\r\n\n", kBytes},
      {"LineLongerThanBlocks", "x\n" + std::string(100, 'y') + "\r\nz", kBytes},
      {"TenMegabyteLine", "a\r\n" + ten_megabytes + "\r\nb", kBytes},
      {"Bom", "\xEF\xBB\xBFmake\r\na decision", kBytes},
      {"BomOnly", "\xEF\xBB\xBF", kBytes},
      {"Utf8Bom", "\xEF\xBB\xBFna\xC3\xAFve\nbad \xC3\n\xE2\x82\nok", kAuto},
      {"AutoValidUtf8", "caf\xC3\xA9\r\n\xE4\xB8\xAD\xE6\x96\x87\nend", kAuto},
      // One byte that is not UTF-8 late in the file makes all of it Windows-1252.
      {"AutoWindows1252Late", "caf\xC3\xA9\nline\nline\nline\nna\xEFve\n", kAuto},
      {"ForcedUtf8Invalid", "ok\nok\nbad\xFF here\n\xC3\r\nend", TextReading{true, Encoding::kUtf8}},
      {"Windows1252", "na\xEFve\r\nfa\xE7" "ade", TextReading{true, Encoding::kWindows1252}},
      {"Utf16Le", std::string("\xFF\xFE" "a\0\r\0\n\0b\0\n\0", 12), kAuto},
      {"Utf16BeInvalid", std::string("\xFE\xFF\0a\0\n\xD8\0\0b", 10), kAuto},
      // Small blocks cut UTF-16 inside units, surrogate pairs and CR LF.
      {"Utf16LeCrLfAtEveryPlace", utf16_bytes(u"ab\r\ncd\r\n\r\nef\rg\r\n\r", false), kAuto},
      {"Utf16BeSurrogatePairs", utf16_bytes(u"\U0001F600\n\U0001F600x\U0001F600\r\n\U0001F600", true), kAuto},
      // Lone halves before a CR LF, after it, and at the end of the file.
      {"Utf16LoneSurrogates", utf16_bytes(u"a\r\nb\rc\xD83D\r\n\xDE00" u"d\n\xD83D", false), kAuto},
      {"Utf16OddByteAfterLineEnd", utf16_bytes(u"a\r\nb\n", false) + "x", kAuto},
      {"Utf16OddByteInLine", utf16_bytes(u"a\nb", true) + "x", kAuto},
      {"Utf16MarkOnly", "\xFF\xFE", kAuto},
      {"Utf16MarkAndOddByte", "\xFE\xFFx", kAuto},
      // Units with a byte 0x0A or 0x0D in them end no line.
      {"Utf16BytesLikeLineEnds", utf16_bytes(u"\u0D0A\u0A0D\u010A\n\u0D00\r\u0A00", false), kAuto},
      {"Utf16LineLongerThanBlocks", utf16_bytes(u"x\n" + std::u16string(100, u'\u4E2D'), true), kAuto},
      {"Utf16WithoutMark", utf16_bytes(u"caf\u00e9\r\nna\u00efve", false, false), kUtf16},
      {"Utf16WithoutMarkEmpty", "", kUtf16},
      {"Utf8MarkBeforeUtf16", "\xEF\xBB\xBF" "ab\ncd", kUtf16},
      {"Utf16ReadAsBytes", utf16_bytes(u"a\r\nb", false), kBytes},
  };
}

class InputTextTest : public ::testing::TestWithParam<size_t> {};

TEST_P(InputTextTest, BlocksGiveTheWholeTextItsLinesAndItsDecoding) {
  const size_t block_bytes = GetParam();
  test::TempDir dir;
  for (const Case& c : cases()) {
    SCOPED_TRACE(c.name);
    dir.write("in.txt", c.bytes);
    const DecodedText whole = read_text(dir.file("in.txt"), c.reading);
    const std::vector<std::string_view> whole_lines = split_input_lines(whole.text);

    InputText input(dir.file("in.txt"), c.reading, block_bytes);
    EXPECT_EQ(input.lines(), static_cast<int64_t>(whole_lines.size()));
    std::string joined;
    std::vector<std::string> lines;
    std::string block;
    while (input.next(block)) {
      joined += block;
      for (const std::string_view line : split_input_lines(block)) lines.emplace_back(line);
      // Only the file's last block may end inside a line.
      if (joined.size() < whole.text.size()) {
        EXPECT_TRUE(block.back() == '\n' || block.back() == '\r');
        EXPECT_FALSE(block.back() == '\r' && whole.text[joined.size()] == '\n');
      }
    }
    EXPECT_EQ(joined, whole.text);
    EXPECT_EQ(lines, std::vector<std::string>(whole_lines.begin(), whole_lines.end()));
    EXPECT_EQ(input.invalid(), whole.invalid);
    EXPECT_EQ(input.first_invalid_line(), whole.first_invalid_line);
  }
}

// One byte a block, a few, and blocks larger than most of the files.
INSTANTIATE_TEST_SUITE_P(BlockSizes, InputTextTest, ::testing::Values(1, 3, 7, 64, InputText::kBlockBytes));

TEST(LineBlocksTest, BlocksEndAfterALineEndButNotInsideCrLf) {
  struct Cut {
    const char* text;
    bool at_end;
    size_t end;
  };
  const Cut cuts[] = {
      {"abc", false, 0},       {"abc", true, 3},        {"ab\ncd", false, 3}, {"ab\r", false, 0},
      {"ab\r\n", false, 4},    {"a\rb\r", false, 2},    {"a\rb\r", true, 4},  {"", true, 0},
  };
  for (const Cut& cut : cuts) EXPECT_EQ(line_block_end(cut.text, cut.at_end), cut.end) << cut.text;
}

TEST(LineBlocksTest, UnreadableFileIsAnIoError) {
  test::TempDir dir;
  EXPECT_THROW(InputText(dir.file("missing.txt"), kBytes), IoError);
}

}  // namespace
}  // namespace brixtel
