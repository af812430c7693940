// The options that change how text is read into collocations: across line
// ends and within sentences, each against the same run with the option off;
// and the warning for text beyond ASCII read without Unicode. Whole runs over
// a small list and text.
#include <gtest/gtest.h>

#include <string>

#include "FakeHost.h"
#include "TempDir.h"
#include "engine/Engine.h"

namespace brixtel::test {
namespace {

// A letter settings file: a to z letters, the blank a separator, and the lines given.
std::string letters_and(const std::string& extra) {
  std::string text = " 3\n";
  for (char c = 'a'; c <= 'z'; ++c) text += std::string(1, c) + "2\n";
  return text + extra;
}

class ScanOptionsTest : public ::testing::Test {
 protected:
  struct Counted {
    int64_t words = 0;
    int64_t collocations = 0;
    bool operator==(const Counted&) const = default;
  };

  ScanOptionsTest() {
    RunContext& ctx = engine.context();
    ctx.G_BASEWRDMAX = 1;
    ctx.G_SAVENAME = dir.file("result_collo.txt");
    host.files = {dir.file("text.txt")};
  }

  // Profiles text against list with the settings given.
  Counted run(const std::string& list, const std::string& text, const RunSettings& settings) {
    dir.write("BaseCollo1.txt", list);
    dir.write("text.txt", text);
    RunContext& ctx = engine.context();
    ctx.settings = settings;
    EXPECT_TRUE(engine.PROCESS_FILESCLICK());
    return Counted{ctx.state.WHOLE_WORDS, ctx.state.WHOLE_COLLOS};
  }
  std::string result() const { return dir.read("result_collo.txt"); }

  TempDir dir;
  FakeHost host;
  Engine engine{host, dir.path(), dir.path()};
};

RunSettings settings_of(Dialect dialect, bool unicode = false) {
  RunSettings settings;
  settings.dialect = dialect;
  settings.text.unicode = unicode;
  return settings;
}

struct SentenceCase {
  const char* name;
  Dialect dialect;
  const char* letters;  // tolvane.txt, or none
  bool unicode;
  std::string text;
  int64_t without;  // collocations found without the option
  int64_t within;   // and with it
};

void PrintTo(const SentenceCase& c, std::ostream* os) { *os << c.name; }

const std::string kDotSeparates = letters_and(".3\n");
const std::string kDotIsALetter = letters_and(".2\n");

const SentenceCase kSentenceCases[] = {
    {"FullStop", Dialect::k64, nullptr, false, "We take. Notes were taken.", 1, 0},
    {"FullStop32", Dialect::k32, nullptr, false, "We take. Notes were taken.", 0, 0},
    {"ExclamationAndQuestion", Dialect::k64, nullptr, false, "take! notes take? notes take ? notes", 2, 0},
    {"CommaEndsNoSentence", Dialect::k64, nullptr, false, "take, notes", 1, 1},
    {"CommaEndsNoSentence32", Dialect::k32, nullptr, false, "take, notes", 1, 1},
    {"ColonEndsNoSentence", Dialect::k64, nullptr, false, "take: notes", 1, 1},
    {"InsideASentence", Dialect::k64, nullptr, false, "Take notes. Take notes!", 2, 2},
    {"MarkOfClassThree", Dialect::k64, kDotSeparates.c_str(), false, "take. notes take.notes", 2, 0},
    {"MarkOfClassThree32", Dialect::k32, kDotSeparates.c_str(), false, "take. notes take.notes", 2, 0},
    {"MarkMadeALetter", Dialect::k64, kDotIsALetter.c_str(), false, "take notes.", 0, 0},
    {"OtherScripts", Dialect::k64, nullptr, true, "take\u0964 notes take\u061f notes take\u3002notes", 3, 0},
    {"OtherScripts32", Dialect::k32, kDotSeparates.c_str(), true, "take\u0964 notes take\uff01notes", 0, 0},
    {"AsciiMarksUnderUnicode", Dialect::k64, nullptr, true, "take. notes take/notes", 2, 1},
};

class SentenceTest : public ScanOptionsTest, public ::testing::WithParamInterface<SentenceCase> {};

// No collocation spans a sentence end; the words counted stay the same.
TEST_P(SentenceTest, NoCollocationSpansASentenceEnd) {
  const SentenceCase& c = GetParam();
  if (c.letters != nullptr) dir.write("tolvane.txt", c.letters);
  RunSettings settings = settings_of(c.dialect, c.unicode);
  const Counted without = run("take notes\r\n", c.text + "\r\n", settings);
  EXPECT_EQ(without.collocations, c.without);
  settings.within_sentences = true;
  const Counted within = run("take notes\r\n", c.text + "\r\n", settings);
  EXPECT_EQ(within.collocations, c.within);
  EXPECT_EQ(within.words, without.words);
}

INSTANTIATE_TEST_SUITE_P(Texts, SentenceTest, ::testing::ValuesIn(kSentenceCases),
                         [](const ::testing::TestParamInfo<SentenceCase>& row) { return std::string(row.param.name); });

struct AcrossCase {
  const char* name;
  Dialect dialect;
  bool unicode;
  bool sentences;
  std::string text;
  int64_t without;  // collocations found without the option
  int64_t across;   // and with it
};

void PrintTo(const AcrossCase& c, std::ostream* os) { *os << c.name; }

const AcrossCase kAcrossCases[] = {
    {"LineFeed", Dialect::k64, false, false, "We take\nnotes here", 0, 1},
    {"CrLf", Dialect::k64, false, false, "We take\r\nnotes here", 0, 1},
    {"LoneCr", Dialect::k64, false, false, "We take\rnotes here", 0, 1},
    {"LineFeed32", Dialect::k32, false, false, "We take\nnotes here", 0, 1},
    {"EmptyLineEndsTheParagraph", Dialect::k64, false, false, "We take\n\nnotes here", 0, 0},
    {"BlankLineEndsTheParagraph", Dialect::k64, false, false, "We take\r\n \t \r\nnotes here", 0, 0},
    {"HyphenAtTheLineEnd", Dialect::k64, false, false, "take-\nnotes", 0, 1},
    {"WithinALineAsBefore", Dialect::k64, false, false, "take notes\ntake\nnotes\n", 1, 2},
    {"SentenceEndAtTheLineEnd", Dialect::k64, false, false, "take.\nNotes", 0, 1},
    {"SentenceEndAtTheLineEndWithin", Dialect::k64, false, true, "take.\nNotes take\nnotes", 0, 1},
    {"Unicode", Dialect::k64, true, false, "un caf\u00e9\r\nau lait, caf\u00e9 au\nlait", 0, 2},
};

class AcrossTest : public ScanOptionsTest, public ::testing::WithParamInterface<AcrossCase> {};

// Inside a paragraph a line end reads as a blank; lines and words are
// counted as without the option.
TEST_P(AcrossTest, CollocationsAcrossLineEnds) {
  const AcrossCase& c = GetParam();
  RunSettings settings = settings_of(c.dialect, c.unicode);
  settings.within_sentences = c.sentences;
  const std::string list = "take notes\r\ncaf\u00e9 au lait\r\n";
  const Counted without = run(list, c.text, settings);
  EXPECT_EQ(without.collocations, c.without);
  const int64_t lines = engine.context().state.WHOLE_LINES;
  settings.across_lines = true;
  const Counted across = run(list, c.text, settings);
  EXPECT_EQ(across.collocations, c.across);
  EXPECT_EQ(across.words, without.words);
  EXPECT_EQ(engine.context().state.WHOLE_LINES, lines);
}

INSTANTIATE_TEST_SUITE_P(Texts, AcrossTest, ::testing::ValuesIn(kAcrossCases),
                         [](const ::testing::TestParamInfo<AcrossCase>& row) { return std::string(row.param.name); });

// The result file says how collocations were counted when an option changed
// it, and nothing new without one.
TEST_F(ScanOptionsTest, ResultFileTellsTheCountingOptions) {
  RunSettings settings = settings_of(Dialect::k64);
  run("take notes\r\n", "take notes\r\n", settings);
  EXPECT_EQ(result().rfind("\r\n Input File Name: ", 0), 0u) << result();
  settings.within_sentences = true;
  run("take notes\r\n", "take notes\r\n", settings);
  EXPECT_EQ(result().rfind(" Collocations counted within sentences\r\n\r\n Input File Name: ", 0), 0u) << result();
  settings.across_lines = true;
  run("take notes\r\n", "take notes\r\n", settings);
  EXPECT_EQ(result().rfind(" Collocations counted across line ends within paragraphs, and within sentences\r\n\r\n"
                           " Input File Name: ",
                           0),
            0u)
      << result();
}

// Without Unicode text, words holding bytes above 127 are counted and the
// log ends with a warning naming the first as written; the result file is
// as it was. A mark standing alone between blanks holds no word.
TEST_F(ScanOptionsTest, NonAsciiWordsWithoutUnicodeAreWarnedOf) {
  struct Row {
    const char* name;
    std::string text;
    bool unicode;
    std::string warning;  // the last log line, or "" for none
  };
  const std::string advice = "; choose Unicode (UTF-8) text to read them as letters";
  const Row rows[] = {
      {"UTF-8 bytes", "Ich wei\u00df es \u2014 \u00fcber alles, na\u00efve.\r\nnaive \u2014x", false,
       "WARNING 4 words of the input hold characters beyond a\u2013z, such as \"wei\u00df\"" + advice},
      {"Windows-1252 bytes", "Un CAF\xC9 au lait", false,
       "WARNING 1 word of the input holds characters beyond a\u2013z, such as \"CAF\u00c9\"" + advice},
      {"read as Unicode", "Ich wei\u00df es", true, ""},
      {"ASCII only", "take notes", false, ""},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    host.pane.clear();
    RunSettings settings = settings_of(Dialect::k64, r.unicode);
    run("take notes\r\n", r.text + "\r\n", settings);
    const std::string& last = host.pane.back();
    if (r.warning.empty()) {
      EXPECT_EQ(last.find("WARNING"), std::string::npos) << last;
    } else {
      EXPECT_EQ(last, r.warning);
      EXPECT_EQ(result().find("WARNING"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace brixtel::test
