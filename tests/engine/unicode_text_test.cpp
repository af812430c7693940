// Runs with "Unicode (UTF-8) text": one list and one text per language or
// encoding, and the number of collocations each run must find; the same
// fixtures with the setting off find what bytes alone give.
#include <gtest/gtest.h>

#include <cctype>
#include <iterator>
#include <string>
#include <utility>

#include "FakeHost.h"
#include "TempDir.h"
#include "Utf16Bytes.h"
#include "engine/Engine.h"
#include "io/Text.h"
#include "scan/CharClasses.h"
#include "scan/UnicodeForm.h"

namespace brixtel::test {
namespace {

struct Fixture {
  const char* name;
  std::string list;  // BaseCollo1.txt
  std::string text;  // the one input file
  int collocations;
  Encoding encoding = Encoding::kAuto;
  std::string letters;  // "tolvane.txt" when not empty
};

Fixture row(const char* name, std::string list, std::string text, int collocations,
            Encoding encoding = Encoding::kAuto, std::string letters = "") {
  return Fixture{name, std::move(list), std::move(text), collocations, encoding, std::move(letters)};
}

class UnicodeRun {
 public:
  UnicodeRun(const Fixture& f, bool unicode, Dialect dialect = Dialect::k64) {
    dir_.write("BaseCollo1.txt", f.list);
    dir_.write("text.txt", f.text);
    if (!f.letters.empty()) dir_.write("tolvane.txt", f.letters);
    RunContext& ctx = engine_.context();
    ctx.G_BASEWRDMAX = 1;
    ctx.G_SAVENAME = dir_.file("result_collo.txt");
    ctx.settings.dialect = dialect;
    ctx.settings.text = TextReading{unicode, f.encoding};
    host_.files = {dir_.file("text.txt")};
  }
  bool run() { return engine_.PROCESS_FILESCLICK(); }
  std::string result() const { return dir_.read("result_collo.txt"); }
  std::string log() const {
    std::string all;
    for (const std::string& line : host_.pane) all += line + "\n";
    return all;
  }

 private:
  TempDir dir_;
  FakeHost host_;
  Engine engine_{host_, dir_.path(), dir_.path()};
};

std::string found_line(int collocations) {
  return " \tNumber of collocations: " + std::to_string(collocations) + "\r\n";
}

const std::string kLong = [] {
  std::string word;
  for (int i = 0; i < 130; ++i) word += "\xC3\xA9";  // é, two bytes each
  return word;
}();

// The default classes of the 64-bit tokenizer, with "'" a letter.
const std::string kApostropheLetter = [] {
  std::string lines = "'\t2\r\n \t3\r\n.\t9\r\n";
  for (char c = 'a'; c <= 'z'; ++c) lines += std::string(1, c) + "\t2\r\n";
  return lines;
}();

const Fixture kFixtures[] = {
    row("French", "prendre une d\u00e9cision\r\n", "Il faut PRENDRE UNE D\u00c9CISION vite.\r\n", 1),
    row("German", "Stra\u00dfe der Einheit\r\n\u00fcber Bord\r\n",
     "An der Stra\u00dfe der Einheit ging er \u00dcBER BORD.\r\n", 2),
    row("Spanish", "ma\u00f1ana por la ma\u00f1ana\r\n", "\u00bfVienes MA\u00d1ANA POR LA MA\u00d1ANA?\r\n", 1),
    row("Polish", "\u017ad\u017ab\u0142o trawy\r\n", "Zdepta\u0142 \u0179D\u0179B\u0141O TRAWY.\r\n", 1),
    row("Greek, final sigma", "\u039f\u03b4\u03cc\u03c2 \u0391\u03b8\u03b7\u03bd\u03ac\u03c2\r\n",
     "\u039f\u0394\u038c\u03a3 \u0391\u0398\u0397\u039d\u0386\u03a3\r\n", 1),
    row("Russian", "\u0434\u043e\u0431\u0440\u043e\u0435 \u0443\u0442\u0440\u043e\r\n",
     "\u0414\u041e\u0411\u0420\u041e\u0415 \u0423\u0422\u0420\u041e, \u0434\u0440\u0443\u0437\u044c\u044f\r\n", 1),
    row("Turkish", "\u0130yi ak\u015famlar\r\n", "\u0130yi AK\u015eAMLAR dedi.\r\n", 1),
    row("Chinese, segmented", "\u7ecf\u6d4e \u53d1\u5c55\r\n", "\u7ecf\u6d4e\u53d1\u5c55\u5f88\u5feb\u3002\r\n", 1),
    row("Japanese, segmented", "\u65e5\u672c \u7d4c\u6e08\r\n",
     "\u65e5\u672c\u7d4c\u6e08\u306f\u5f37\u3044\u3002\r\n", 1),
    row("Thai, segmented", "\u0e20\u0e32\u0e29\u0e32 \u0e44\u0e17\u0e22\r\n",
     "\u0e40\u0e23\u0e32\u0e1e\u0e39\u0e14\u0e20\u0e32\u0e29\u0e32\u0e44\u0e17\u0e22\u0e44\u0e14\u0e49\r\n", 1),
    row("decomposed accent against precomposed", "na\u00efve realism\r\n", "a NAI\u0308VE REALISM\r\n", 1),
    row("typographic apostrophe read as the ASCII one", "don\u2019t know\r\n", "I don't know.\r\n", 1,
     Encoding::kAuto, kApostropheLetter),
    row("dashes, slashes, brackets and quotation marks end words", "take notes\r\n",
     "take notes\u2014and take/notes, \u00abtake notes\u00bb (take\u2026notes) \u201etake\u2022notes\u201c\r\n", 5),
    row("a colon after an unspaced script", "\u7ecf\u6d4e \u53d1\u5c55\r\n", "\u7ecf\u6d4e:\u53d1\u5c55\r\n", 1),
    row("no-break space between words", "caf\u00e9 au lait\r\n", "un caf\u00e9\u00a0au\u00a0lait\r\n", 1),
    row("byte-order marks", "\xEF\xBB\xBF" "caf\u00e9 au lait\r\n", "\xEF\xBB\xBF" "caf\u00e9 au lait\r\n", 1),
    row("UTF-16 LE", utf16_bytes(u"caf\u00e9 au lait\r\n", false),
     utf16_bytes(u"Caf\u00e9 au lait\r\nCAF\u00c9 AU LAIT\r\n", false), 2),
    row("UTF-16 BE", utf16_bytes(u"caf\u00e9 au lait\r\n", true), utf16_bytes(u"Caf\u00e9 au lait\r\n", true), 1),
    row("Windows-1252 under auto", "caf\u00e9 au lait\r\n", "Un caf\xE9 au lait\r\n", 1),
    row("invalid bytes: the file still profiled", "caf\u00e9 au lait\r\n",
     "caf\u00e9 au lait\r\nx\xFFy caf\u00e9 au lait \xC3\r\n", 2, Encoding::kUtf8),
    // The candidate "ab " + 130 "é" is cut at 255 bytes: 126 whole "é", not 126 and a half.
    row("a 255-byte cut between characters", "ab " + kLong.substr(0, 252) + "\r\n", "ab " + kLong + "\r\n", 1),
};

class UnicodeFixtures : public ::testing::TestWithParam<Fixture> {};

TEST_P(UnicodeFixtures, FindTheirCollocations) {
  UnicodeRun run(GetParam(), true);
  ASSERT_TRUE(run.run());
  const std::string result = run.result();
  EXPECT_NE(result.find(found_line(GetParam().collocations)), std::string::npos) << result;
}

INSTANTIATE_TEST_SUITE_P(Languages, UnicodeFixtures, ::testing::ValuesIn(kFixtures),
                         [](const auto& test_row) {
                           std::string name;
                           for (const char c : std::string(test_row.param.name))
                             name.push_back(std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
                           return name;
                         });

// The sentence marks of other scripts act as the ASCII ones in either
// tokenizer: the 64-bit one finds "take notes" across them, as across "!",
// the 32-bit one never.
TEST(UnicodeText, SentenceMarksOfEveryScriptActAsTheAsciiOnes) {
  struct Row {
    const char* text;
    int found64;
  };
  const Row rows[] = {
      {"take!notes", 1},      {"take\u0964notes", 1},         {"take\u061fnotes", 1},
      {"take\u3002notes", 1}, {"take \u0964 notes", 0},  // a free-standing mark is an empty token
      {"\u7ecf\u6d4e!\u53d1\u5c55", 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    const Fixture f = row("", "take notes\r\n\u7ecf\u6d4e \u53d1\u5c55\r\n", std::string(r.text) + "\r\n", 0);
    UnicodeRun run64(f, true, Dialect::k64);
    ASSERT_TRUE(run64.run());
    EXPECT_NE(run64.result().find(found_line(r.found64)), std::string::npos) << run64.result();
    UnicodeRun run32(f, true, Dialect::k32);
    ASSERT_TRUE(run32.run());
    EXPECT_NE(run32.result().find(found_line(0)), std::string::npos) << run32.result();
  }
}

TEST(UnicodeText, OffGivesWhatBytesAloneGive) {
  // "d" + "cision": the accented letter's bytes are no letters, dropped
  // from the entry as from the text, so both read "prendre une dcision".
  UnicodeRun run(kFixtures[0], false);
  ASSERT_TRUE(run.run());
  EXPECT_NE(run.result().find(found_line(1)), std::string::npos);
  EXPECT_EQ(run.log().find("Invalid byte sequences"), std::string::npos);
}

TEST(UnicodeText, InvalidSequencesAreReportedOncePerFile) {
  const Fixture& invalid = kFixtures[std::size(kFixtures) - 2];
  UnicodeRun run(invalid, true);
  ASSERT_TRUE(run.run());
  const std::string log = run.log();
  const std::string report = "\tInvalid byte sequences: 2, the first in line 2";
  EXPECT_NE(log.find(report), std::string::npos) << log;
  EXPECT_EQ(log.find(report), log.rfind(report));
}

TEST(UnicodeText, TypesBeyondAsciiAreListedAfterZInCodePointOrder) {
  const Fixture mixed = row("mixed initials", "zum wohl\r\n\u00e9t\u00e9 chaud\r\n\u00e0 peine\r\nau revoir\r\n",
                            "\u00c9t\u00e9 chaud, au revoir, \u00e0 peine, zum wohl.\r\n", 4);
  UnicodeRun run(mixed, true);
  ASSERT_TRUE(run.run());
  const std::string result = run.result();
  const size_t au = result.find("au revoir");
  const size_t zum = result.find("zum wohl");
  const size_t a_grave = result.find("\u00e0 peine");
  const size_t e_acute = result.find("\u00e9t\u00e9 chaud");
  ASSERT_NE(e_acute, std::string::npos) << result;
  EXPECT_LT(au, zum);
  EXPECT_LT(zum, a_grave);
  EXPECT_LT(a_grave, e_acute);
}

TEST(UnicodeText, TypeColumnsArePaddedByDisplayWidth) {
  // The text column is 30 wide: wide characters take two columns, a
  // combining accent none, whatever their bytes.
  const Fixture wide = row("wide", "\u7ecf\u6d4e \u53d1\u5c55\r\ncafe\u0301 au lait\r\n",
                           "\u7ecf\u6d4e\u53d1\u5c55\u3002 cafe\u0301 au lait.\r\n", 2);
  UnicodeRun run(wide, true);
  ASSERT_TRUE(run.run());
  const std::string result = run.result();
  // NFC makes "e" + U+0301 one character.
  EXPECT_NE(result.find("\r\ncaf\u00e9 au lait" + std::string(18, ' ') + "\t"), std::string::npos) << result;
  EXPECT_NE(result.find("\r\n\u7ecf\u6d4e \u53d1\u5c55" + std::string(21, ' ') + "\t"), std::string::npos) << result;
}

// Lines of the first plane are formed a character at a time where each
// character allows it, and as a whole line through ICU otherwise; a character
// beyond the first plane (U+1F600, which no case, normal form or mark
// changes) sends a line the whole-line way, so both ways are compared too.
TEST(UnicodeText, FormLowersNormalisesAndReadsMarksAlike) {
  const std::pair<std::string, std::string> cases[] = {
      {"CAF\u00c9 \u00c9CLAIR, STRA\u00dfE", "caf\u00e9 \u00e9clair, stra\u00dfe"},
      {"\u01c4\u01c5 \uff21\uff22", "\u01c6\u01c6 \uff41\uff42"},
      {"\u212a\u212b", "k\u00e5"},  // Kelvin and Angstrom signs: their lower case is in NFC
      {"don\u2019t\u00a0know\u2026", "don't know."},
      {"a\u2000b", "a b"},  // a space whose NFC is another space
      {"\u039f\u0394\u038c\u03a3 \u03a3\u0391", "\u03bf\u03b4\u03cc\u03c2 \u03c3\u03b1"},  // final sigma
      {"\u0130yi", "i\u0307yi"},
      {"NAI\u0308VE", "na\u00efve"},
      {"\u00e9\u0323", "\u1eb9\u0301"},  // marks reordered, then composed
      {"=\u0338", "\u2260"},
      {"\u1100\u1161\u11a8", "\uac01"},  // Hangul jamo composed into a syllable
  };
  const G_VALID_CHARS_TYPE table;
  UnicodeForm form(table);
  const std::string beyond = " \U0001F600";
  for (const auto& [text, expected] : cases) {
    std::string out;
    ASSERT_TRUE(form.apply(text, out)) << text;
    EXPECT_EQ(out, expected) << text;
    ASSERT_TRUE(form.apply(text + beyond, out)) << text;
    EXPECT_EQ(out, expected + beyond) << text;
  }
}

TEST(UnicodeText, AsciiCheckSeesAHighByteAnywhere) {
  // The check reads blocks of eight bytes: a high byte must be seen in every
  // block and in the bytes after the last one.
  for (size_t length = 0; length <= 70; ++length) {
    std::string text(length, 'a');
    EXPECT_TRUE(is_ascii(text)) << length;
    for (size_t at = 0; at < length; ++at) {
      text[at] = '\x80';
      EXPECT_FALSE(is_ascii(text)) << length << " " << at;
      text[at] = '\x7F';
    }
  }
}

}  // namespace
}  // namespace brixtel::test
