#include "scan/CharClasses.h"

#include <gtest/gtest.h>

#include "TempDir.h"

namespace brixtel {
namespace {

class CharClassesTest : public ::testing::Test {
 protected:
  G_VALID_CHARS_TYPE load(Dialect dialect = Dialect::k64, bool unicode = false) {
    G_VALID_CHARS_TYPE table;
    table.classes.fill(99);
    CUSTOMISELETTERS(table, dir.path(), dialect, TextReading{unicode, Encoding::kUtf8});
    return table;
  }
  test::TempDir dir;
};

TEST_F(CharClassesTest, DefaultsOfBothDialects) {
  struct Row {
    unsigned char code;
    uint8_t class64;
    uint8_t class32;
  };
  const Row rows[] = {
      {'a', 2, 2},  {'z', 2, 2},  {'0', 1, 1},  {'9', 1, 1},   {' ', 3, 3},   {'\'', 3, 3}, {',', 3, 3},
      {'-', 3, 3},  {'\r', 6, 9}, {'!', 6, 9},  {':', 6, 9},   {';', 6, 9},   {'?', 6, 9},  {'.', 9, 9},
      {'<', 4, 0},  {'>', 5, 0},  {'A', 0, 0},  {'\t', 0, 0},  {'\n', 0, 0},  {'"', 0, 0},  {'/', 0, 0},
      {'&', 0, 0},  {'*', 0, 0},  {0, 0, 0},    {'{', 0, 0},   {'~', 0, 0},   {200, 0, 0},  {255, 0, 0},
  };
  const G_VALID_CHARS_TYPE t64 = load(Dialect::k64);
  const G_VALID_CHARS_TYPE t32 = load(Dialect::k32);
  for (const Row& r : rows) {
    EXPECT_EQ(t64[r.code], r.class64) << "code " << int{r.code};
    EXPECT_EQ(t32[r.code], r.class32) << "code " << int{r.code};
  }
}

TEST_F(CharClassesTest, SettingsFileReplacesTheDefaults) {
  // "\xe9" "2\n" is written as two literals because a hex escape takes in every hex digit that
  // follows it.
  dir.write("tolvane.txt",
            "x2\n"
            "y 2\r\n"
            "w\t2\n"
            "v2 \n"           // trailing blank: ignored
            "uword\n"         // not a number: ignored
            "t\n"             // no number: ignored
            "\t#3\n"          // a tab lets "#" be classified
            "#4\n"            // comment
            "\n"
            "\t\t\n"
            "\t\tk 7\n"
            "q300\n"          // low 8 bits: 44
            "r0002\n"
            "k8\n"            // a later line overrides
            "\xe9" "2\n"      // code above 122: ignored
            "{2\n"
            "n2\r");          // a lone CR stays in the line: ignored
  const G_VALID_CHARS_TYPE t = load(Dialect::k32);
  struct Row {
    unsigned char code;
    uint8_t cls;
  };
  const Row rows[] = {{'x', 2}, {'y', 2}, {'w', 2},   {'v', 0}, {'u', 0},   {'t', 0}, {'#', 3}, {'k', 8},
                      {'q', 44}, {'r', 2}, {0xe9, 0}, {'{', 0}, {'n', 0}, {'a', 0}, {'.', 0}, {' ', 0}};
  for (const Row& r : rows) EXPECT_EQ(t[r.code], r.cls) << "code " << int{r.code};
}

TEST_F(CharClassesTest, AByteOrderMarkIsNoPartOfTheFirstSetting) {
  dir.write("tolvane.txt", "\xEF\xBB\xBF" "a2\nb2\n");
  const G_VALID_CHARS_TYPE t = load();
  EXPECT_EQ(t['a'], 2);
  EXPECT_EQ(t['b'], 2);
  EXPECT_EQ(t[static_cast<unsigned char>(0xEF)], 0);
}

// The default class of 'a' is 2 as well, so the first check would also pass with the file
// overlooked. The 0 for 'b' shows that the file was found and took the place of the defaults.
TEST_F(CharClassesTest, SettingsFileNameIgnoresCase) {
  dir.write("Tolvane.TXT", "a2\n");
  const G_VALID_CHARS_TYPE t = load();
  EXPECT_EQ(t['a'], 2);
  EXPECT_EQ(t['b'], 0);
}

// With Unicode text, punctuation and symbols end words and every script's
// sentence terminals are sentence marks; a settings file names what it
// wants otherwise, and then decides the ASCII characters alone.
TEST_F(CharClassesTest, UnicodeDefaultsClassPunctuationAndSentenceMarks) {
  struct Row {
    char32_t c;
    uint8_t defaults;
    uint8_t with_file;
  };
  const Row rows[] = {
      {U'/', 3, 0},      {U'"', 3, 0},      {U'(', 3, 0},      {U'~', 3, 0},      {U'&', 3, 0},
      {U'.', 9, 0},      {U',', 3, 0},      {U'a', 2, 2},      {U'\t', 0, 0},     {U'<', 4, 0},
      {U'\u2014', 3, 2}, {U'\u2026', 3, 3}, {U'\u00ab', 3, 3}, {U'\u2022', 3, 3}, {U'\u20ac', 3, 3},
      {U'\u0964', 9, 9}, {U'\u061f', 9, 9}, {U'\u3002', 9, 9}, {U'\u00e9', 2, 2}, {U'\u0663', 1, 1},
      {U'\u00ad', 0, 0}, {U'\u2028', 3, 3},
  };
  const auto class_of = [](const G_VALID_CHARS_TYPE& t, char32_t c) {
    return c < 0x80 ? t[static_cast<unsigned char>(c)] : t.class_of(c);
  };
  const G_VALID_CHARS_TYPE defaults = load(Dialect::k64, true);
  dir.write("tolvane.txt", "a2\n\xE2\x80\x94" "2\n");  // a and the em dash letters
  const G_VALID_CHARS_TYPE with_file = load(Dialect::k64, true);
  for (const Row& r : rows) {
    EXPECT_EQ(class_of(defaults, r.c), r.defaults) << "U+" << std::hex << static_cast<uint32_t>(r.c);
    EXPECT_EQ(class_of(with_file, r.c), r.with_file) << "U+" << std::hex << static_cast<uint32_t>(r.c);
  }
  EXPECT_EQ(load(Dialect::k32, true)['<'], 0);  // the 32-bit tokenizer's brackets stay dropped
}

}  // namespace
}  // namespace brixtel
