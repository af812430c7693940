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
      {"Utf16LineLongerThanBlocks",
       utf16_bytes(u"a\r\n" + std::u16string(40, u'y') + u"\U0001F600\U0001F600" + std::u16string(30, u'z') + u"\r\nb",
                   true),
       kAuto},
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
    bool open = false;  // the block before ends inside a line
    while (input.next(block)) {
      joined += block;
      const std::vector<std::string_view> block_lines = split_input_lines(block);
      for (size_t i = 0; i < block_lines.size(); ++i) {
        if (i == 0 && open)
          lines.back() += block_lines[0];
        else
          lines.emplace_back(block_lines[i]);
      }
      open = input.line_open();
      if (joined.size() == whole.text.size()) {
        EXPECT_FALSE(open);
      } else if (open) {
        // A piece of a line, cut between two characters.
        EXPECT_EQ(block.find_first_of("\r\n"), std::string::npos);
        EXPECT_NE(static_cast<unsigned char>(whole.text[joined.size()]) & 0xC0, 0x80);
      } else {
        // Whole lines, never cut between the CR and the LF of a CR LF.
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

TEST(LineBlocksTest, PiecesOfALineEndBetweenCharactersAndBeforeItsLastByte) {
  struct Cut {
    const char* text;
    size_t max_bytes;
    size_t end;
  };
  const Cut cuts[] = {
      {"abcdef", 4, 4},
      {"abc\r", 8, 3},                        // the CR may be followed by its LF
      {"ab\xC3\xA9x", 3, 2},                   // not inside a two-byte character
      {"\xE2\x82\xAC\xE2\x82\xACz", 5, 3},   // nor a three-byte one
      {"\xF0\x9F\x98\x80z", 3, 0},            // no boundary within the limit
      {"\x80\x80\x80\x80\x80", 2, 2},         // bytes of no character
      {"a\x80\x80\x80\x80\x80", 5, 5},
      {"\xC3", 8, 0},
      {"", 8, 0},
  };
  for (const Cut& cut : cuts) EXPECT_EQ(line_piece_end(cut.text, cut.max_bytes), cut.end) << cut.text;
}

TEST(LineBlocksTest, UnreadableFileIsAnIoError) {
  test::TempDir dir;
  EXPECT_THROW(InputText(dir.file("missing.txt"), kBytes), IoError);
}

}  // namespace
}  // namespace brixtel
