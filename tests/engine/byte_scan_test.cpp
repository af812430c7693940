// The byte scans against byte-at-a-time loops, on random text of every
// length up to a few vectors and at every alignment, for each instruction
// set this processor runs.
#include <gtest/gtest.h>
#include <hwy/targets.h>

#include <random>
#include <string>
#include <string_view>

#include "io/ByteScan.h"
#include "io/LineBlocks.h"

namespace brixtel {
namespace {

size_t slow_find_line_end(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == '\n' || text[i] == '\r') return i;
  return text.size();
}

size_t slow_count_line_ends(std::string_view text) {
  size_t ends = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') ++ends;
    if (text[i] == '\r' && !(i + 1 < text.size() && text[i + 1] == '\n')) ++ends;
  }
  return ends;
}

// Bytes of every kind: line ends alone and in pairs, letters, blanks, a NUL, bytes above 127.
std::string random_text(std::mt19937& random, size_t size) {
  static constexpr std::string_view kBytes = "\r\n\r\nab Z.,\t\0\x7F\x80\xC3\xA9\xFF~";
  std::uniform_int_distribution<size_t> pick(0, kBytes.size() - 1);
  std::uniform_int_distribution<int> sparse(0, 9);
  std::string text(size, 'x');
  // Some texts have line ends far apart, so that whole vectors hold none.
  const bool dense = sparse(random) < 5;
  for (char& c : text)
    if (dense || sparse(random) == 0) c = kBytes[pick(random)];
  return text;
}

class ByteScanTest : public ::testing::TestWithParam<int64_t> {
 protected:
  void SetUp() override { hwy::SetSupportedTargetsForTest(GetParam()); }
  void TearDown() override { hwy::SetSupportedTargetsForTest(0); }
};

TEST_P(ByteScanTest, LineEndsAsFoundByteByByte) {
  std::mt19937 random(7);
  for (size_t size = 0; size < 300; ++size) {
    for (int round = 0; round < 4; ++round) {
      const std::string buffer = random_text(random, size + 3);
      const std::string_view text = std::string_view(buffer).substr(static_cast<size_t>(round) % 3, size);
      SCOPED_TRACE("size " + std::to_string(size) + ", round " + std::to_string(round));
      ASSERT_EQ(find_line_end(text), slow_find_line_end(text));
      ASSERT_EQ(count_line_ends(text), slow_count_line_ends(text));
    }
  }
  // A CR LF split between two vectors, and a CR at the very end, are each one line end.
  for (size_t cr = 0; cr < 140; ++cr) {
    std::string text(cr, 'a');
    text += "\r\nb\r";
    EXPECT_EQ(count_line_ends(text), 2u) << cr;
    EXPECT_EQ(count_lines(text), 2) << cr;
  }
}

TEST_P(ByteScanTest, SetsOfBytesAsTestedOneByOne) {
  AsciiSet letters;
  AsciiSet marks;
  for (unsigned char c = 'a'; c <= 'z'; ++c) letters.add(c);
  for (unsigned char c : std::string_view(" ,-'\x7F\x01")) marks.add(c);
  marks.add(0);
  std::mt19937 random(11);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int round = 0; round < 2000; ++round) {
    char text[64];
    for (char& c : text) c = static_cast<char>(round < 1000 ? byte(random) : "ab, -\x80z'"[byte(random) % 8]);
    const ByteMasks masks = classify_64(text, letters, marks);
    for (size_t i = 0; i < 64; ++i) {
      const auto c = static_cast<unsigned char>(text[i]);
      ASSERT_EQ((masks.first >> i) & 1u, letters.has(c) ? 1u : 0u) << "byte " << int{c} << " at " << i;
      ASSERT_EQ((masks.second >> i) & 1u, marks.has(c) ? 1u : 0u) << "byte " << int{c} << " at " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EachInstructionSet, ByteScanTest, ::testing::ValuesIn(hwy::SupportedAndGeneratedTargets()),
                         [](const ::testing::TestParamInfo<int64_t>& target) {
                           return std::string(hwy::TargetName(target.param));
                         });

}  // namespace
}  // namespace brixtel
