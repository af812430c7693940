// The tokenizer's words on random text of long lines: the same tokens
// whether a line is split whole (many bytes at a time) or given a byte at a
// time; every token's hash that of its text; and, under the default
// classes, every token the lower-cased bytes it spans, dropped bytes left
// out, cut at the longest word.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "TempDir.h"
#include "core/Constants.h"
#include "scan/CharClasses.h"
#include "scan/TextHash.h"
#include "scan/Tokenizer.h"
#include "scan/Tokens.h"

namespace brixtel {
namespace {

using TokenFields = std::tuple<std::string, uint64_t, uint32_t, uint32_t>;

std::vector<TokenFields> fields(const Tokens& tokens) {
  std::vector<TokenFields> all;
  for (size_t i = 0; i < tokens.size(); ++i)
    all.emplace_back(std::string(tokens.text(i)), tokens.hash(i), tokens.begin(i), tokens.end(i));
  return all;
}

// Words of letters in both cases, the bytes around A to Z and a to z, blanks,
// TABs, separating and closing marks, bytes above 127; now and then a word
// longer than the longest kept.
std::string random_line(std::mt19937& random) {
  static constexpr std::string_view kMarks = "   ,-'\t.@[`{\x80\xE9";
  std::uniform_int_distribution<int> pick(0, 99);
  std::string line;
  const int words = pick(random);
  for (int w = 0; w < words; ++w) {
    const int length = pick(random) == 0 ? 300 : 1 + pick(random) % 12;
    for (int k = 0; k < length; ++k) {
      const int r = pick(random);
      line += static_cast<char>(r < 50 ? 'a' + r % 26 : r < 90 ? 'A' + r % 26 : kMarks[static_cast<size_t>(r) % kMarks.size()]);
    }
    line += kMarks[static_cast<size_t>(pick(random)) % kMarks.size()];
  }
  return line;
}

struct Case {
  const char* name;
  Dialect dialect;
  const char* settings;  // the letter settings file, or nullptr for the defaults
};

class TokenizerTest : public ::testing::TestWithParam<Case> {};

TEST_P(TokenizerTest, WholeLinesAndByteByByteGiveTheSameTokens) {
  const Case& c = GetParam();
  test::TempDir dir;
  if (c.settings != nullptr) dir.write("tolvane.txt", c.settings);
  G_VALID_CHARS_TYPE classes;
  CUSTOMISELETTERS(classes, dir.path(), c.dialect);
  Tokenizer whole(classes, c.dialect, false);
  Tokenizer bytes(classes, c.dialect, false);
  std::mt19937 random(3);
  Tokens by_line;
  Tokens by_byte;
  for (int round = 0; round < 300; ++round) {
    const std::string line = random_line(random);
    SCOPED_TRACE(line);
    const int32_t words = whole.split(line, by_line);
    by_byte.clear();
    bytes.start_line(false);
    int32_t byte_words = 0;
    for (size_t i = 0; i < line.size(); ++i)
      byte_words += bytes.add_piece(std::string_view(line).substr(i, 1), i + 1 == line.size(), by_byte);
    if (line.empty()) byte_words += bytes.add_piece("", true, by_byte);
    ASSERT_EQ(fields(by_line), fields(by_byte));
    ASSERT_EQ(words, byte_words);
    for (size_t t = 0; t < by_line.size(); ++t) {
      ASSERT_EQ(by_line.hash(t), hash_text(0, by_line.text(t)));
      if (c.settings != nullptr) continue;
      // Bytes of class 0 (those around the letters, and above 127) are dropped from words.
      std::string kept;
      for (size_t at = by_line.begin(t); at < by_line.end(t); ++at) {
        const auto byte = static_cast<unsigned char>(line[at]);
        const uint8_t cls = classes[static_cast<unsigned char>(byte >= 'A' && byte <= 'Z' ? byte + 32 : byte)];
        if (cls != 0 && kept.size() < static_cast<size_t>(MAX_WRD_LENGTH))
          kept += static_cast<char>(byte >= 'A' && byte <= 'Z' ? byte + 32 : byte);
      }
      ASSERT_EQ(by_line.text(t), kept);
    }
  }
}

// A settings file that makes the blank a letter (and with it the TAB), "@" a separator.
constexpr const char* kBlankLetter = " 2\n@ 3\n, 3\n. 9\n";

INSTANTIATE_TEST_SUITE_P(Classes, TokenizerTest,
                         ::testing::Values(Case{"Defaults64", Dialect::k64, nullptr},
                                           Case{"Defaults32", Dialect::k32, nullptr},
                                           Case{"BlankIsALetter", Dialect::k64, kBlankLetter}),
                         [](const ::testing::TestParamInfo<Case>& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace brixtel
