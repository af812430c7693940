// List entries with free slots: "*" for one word, "..." for a gap of up to
// max-gap words, "word*" for a word beginning so. How a line is read into a
// pattern (or left an ordinary entry), and what a run finds and counts with
// such entries beside fixed ones.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "TempDir.h"
#include "engine/Engine.h"
#include "io/TextFile.h"
#include "scan/EntryPattern.h"
#include "scan/LineScanner.h"

namespace brixtel::test {
namespace {

// The steps of a pattern as they would be written back: "*" for a word,
// "..." for a gap, a wildcard ending after a beginning.
std::string steps_of(const EntryPattern& pattern) {
  std::string out;
  for (const PatternStep& step : pattern.steps) {
    if (!out.empty()) out += ' ';
    // A fixed word is the case left over at the end of the chain. A beginning gets its star back,
    // so "don't*", which is read as two tokens, comes out as "don t*".
    out += step.kind == PatternStep::kAnyWord ? "*"
           : step.kind == PatternStep::kGap   ? "..."
           : step.kind == PatternStep::kPrefix ? step.word + "*"
                                               : step.word;
  }
  return out;
}

// There are three outcomes: no pattern at all, where the last three fields stay empty; a usable
// pattern with text and steps; and a pattern with a fault, which still has its text but whose
// steps are not compared.
struct ReadCase {
  const char* name;
  const char* line;
  bool pattern;
  const char* text = "";   // counted under
  const char* steps = "";  // as read by the tokenizer
  const char* fault = "";  // the beginning of the reason, when it has one
};

// What a star means depends on its place: alone it is a slot, after a beginning it is a prefix,
// joined to the front of the first word it is a mark that is taken off, and inside a word it makes
// no pattern. Dots must stand alone as well. The text keeps the ellipsis character as written
// while the step becomes a gap. Slots do not count as fixed words, so "make *" has one, and a to j
// plus k make eleven, one over the limit.
const ReadCase kReadCases[] = {
    {"one_word_slot", "Take * into account", true, "take * into account", "take * into account"},
    {"gap", "make ... decision", true, "make ... decision", "make ... decision"},
    {"ellipsis_character", "make \xE2\x80\xA6 decision", true, "make \xE2\x80\xA6 decision", "make ... decision"},
    {"prefix", "decision* making", true, "decision* making", "decision* making"},
    // The word is read as text is: its last token is the beginning looked for.
    {"prefix_of_a_split_word", "don't* know", true, "don't* know", "don t* know"},
    {"count_and_blanks_taken_off", "make  ...   decision\t12", true, "make ... decision", "make ... decision"},
    {"member_mark", "*take * into account", true, "take * into account", "take * into account"},
    {"star_inside_a_word", "a*b test", false},
    {"dots_joined_to_a_word", "make... decision", false},
    {"ordinary_entry", "make a decision", false},
    {"begins_with_a_gap", "... decision making", true, "... decision making", "", "it begins with a wildcard"},
    {"member_begins_with_a_slot", "\t* into account", true, "* into account", "", "it begins with a wildcard"},
    {"ends_with_a_gap", "make a ...", true, "make a ...", "", "it ends with a gap"},
    {"two_gaps", "make ... ... decision", true, "make ... ... decision", "", "two gaps in a row"},
    {"one_fixed_word", "make *", true, "make *", "", "fewer than two fixed words"},
    {"word_dropped", "make & ... decision", true, "make & ... decision", "", "the word \"&\" is dropped"},
    {"too_many_words", "a b c d e f g h i j ... k", true, "a b c d e f g h i j ... k", "", "more than ten words"},
};

class ReadPatternTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadPatternTest, ReadsTheLine) {
  const ReadCase& c = GetParam();
  G_VALID_CHARS_TYPE classes;
  TempDir dir;
  // Fills the letter classes, which must be done before EntryWords splits entries with them.
  CUSTOMISELETTERS(classes, dir.path(), Dialect::k64);
  EntryWords words(classes, Dialect::k64, false);
  const std::optional<EntryPattern> pattern = read_pattern(c.line, words);
  ASSERT_EQ(pattern.has_value(), c.pattern);
  // An ordinary entry ends here: there is no pattern to look into, and the ASSERT above has
  // already checked that this was expected.
  if (!pattern) return;
  EXPECT_EQ(pattern->text, c.text);
  // rfind from position 0 tests for a beginning. An empty expected fault is a beginning of
  // anything, so the next check is needed to catch a fault where none was expected.
  EXPECT_EQ(pattern->fault.rfind(c.fault, 0), 0u) << pattern->fault;
  EXPECT_EQ(pattern->fault.empty(), std::string(c.fault).empty());
  if (pattern->fault.empty()) {
    EXPECT_EQ(steps_of(*pattern), c.steps);
  }
}

INSTANTIATE_TEST_SUITE_P(Lines, ReadPatternTest, ::testing::ValuesIn(kReadCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Runs the whole engine on one list and one text in a folder of its own. Settings, further files
// and host changes must be made between construction and run(); the result, the counts and the
// updated list are read from disk afterwards.
class PatternRun {
 public:
  PatternRun(const std::string& list, const std::string& text) {
    dir_.write("BaseCollo1.txt", list);
    dir_.write("text.txt", text);
    RunContext& ctx = engine_.context();
    // With the default of three lists the run would stop, because only list one is written.
    ctx.G_BASEWRDMAX = 1;
    // A combined run stops without a result name, so one is set for each run.
    ctx.G_SAVENAME = dir_.file("result_collo.txt");
    host_.files = {dir_.file("text.txt")};
  }
  RunSettings& settings() { return engine_.context().settings; }
  bool run() { return engine_.PROCESS_FILESCLICK(); }
  std::string result() const { return dir_.read("result_collo.txt"); }
  std::string list() const { return dir_.read("BaseCollo1.txt"); }
  const TempDir& dir() const { return dir_; }
  FakeHost& host() { return host_; }

  // The types of list one in the result with their frequencies.
  std::map<std::string, int> types() const {
    std::map<std::string, int> out;
    // Switched by the headings: each "Types Found" heading ends the table before it, and only that
    // of list one opens the part that is read. Inside it, lines without a tab and the row of
    // column titles are passed over.
    bool in_table = false;
    for (const std::string& line : split_lines(result(), LineEnds::kLfOrCrLf)) {
      if (line.rfind("Types Found In Collo List", 0) == 0) {
        in_table = line == "Types Found In Collo List One";
        continue;
      }
      const size_t tab = line.find('\t');
      if (!in_table || tab == std::string::npos || line.rfind("TYPE", 0) == 0) continue;
      const std::vector<std::string> cells = split_cells(line);
      // The entry is padded with blanks, which are cut off: in "make a  " the last other character
      // is at index 5, so 6 characters are kept. The third cell holds the frequency.
      out[cells[0].substr(0, cells[0].find_last_not_of(' ') + 1)] = std::stoi(cells[2]);
    }
    return out;
  }

 private:
  static std::vector<std::string> split_cells(const std::string& line) {
    std::vector<std::string> cells;
    // Gives one cell more than there are tabs, empty ones included, so "a\t" gives "a" and an
    // empty cell. After the last tab the length worked out from npos is far too long, and substr
    // cuts it to the rest of the line.
    for (size_t begin = 0;;) {
      const size_t tab = line.find('\t', begin);
      cells.push_back(line.substr(begin, tab - begin));
      if (tab == std::string::npos) return cells;
      begin = tab + 1;
    }
  }

  // The engine is built from the two members above it, so it must stay below them; it is also
  // destroyed before them.
  TempDir dir_;
  FakeHost host_;
  Engine engine_{host_, dir_.path(), dir_.path()};
};

struct MatchCase {
  const char* name;
  const char* list;
  const char* text;
  // Compared as a whole map, so a type found beyond those expected fails the case just as a
  // missing one does.
  std::map<std::string, int> types;  // found, with their frequencies
  int max_gap = 3;
  bool sentences = false;
  bool across_lines = false;
  Dialect dialect = Dialect::k64;
  bool unicode = false;
};

// Must be defined before the table, which keeps pointers into this string: within one file such
// objects are initialised from top to bottom. The same text gives 1, 3 or 4 hits with a greatest
// gap of 0, 3 or 4.
const std::string kGaps = "make decision. make a decision. make a very good decision. make a very very good decision.";

// A slot takes exactly one word, so neither "Take into account" nor "Take all of it into account"
// counts. A beginning also matches the bare word, hence both "Decisions making" and "decision
// making". The longer span wins; on equal spans a fixed entry beats a pattern, and of two patterns
// the one listed first wins. Sentence ends are crossed in the k64 dialect unless within_sentences
// is set, but not in k32. Line ends are crossed only with across_lines, and a blank line stops the
// gap even then.
const MatchCase kMatchCases[] = {
    {"one_word_slot", "take * into account\n", "Take it into account. Take into account. Take all of it into account.",
     {{"take * into account", 1}}},
    // Gaps of 0, 1, 3 and 4 words.
    {"gap_of_zero_to_n_words", "make ... decision\n", kGaps.c_str(), {{"make ... decision", 3}}},
    {"max_gap_zero", "make ... decision\n", kGaps.c_str(), {{"make ... decision", 1}}, 0},
    {"max_gap_four", "make ... decision\n", kGaps.c_str(), {{"make ... decision", 4}}, 4},
    {"prefix", "decision* making\n", "Decisions making, decision making, indecision making, decisive making.",
     {{"decision* making", 2}}},
    {"slot_and_gap", "take * ... account\n", "take it into account; take account; take it account",
     {{"take * ... account", 2}}},
    {"fixed_entry_wins_the_same_span", "make * decision\nmake a decision\n", "make a decision. make the decision.",
     {{"make * decision", 1}, {"make a decision", 1}}},
    {"longer_pattern_wins", "make a\nmake ... decision\n", "make a decision. make a point.",
     {{"make ... decision", 1}, {"make a", 1}}},
    {"longer_fixed_entry_wins", "make a decision today\nmake ... decision\n", "make a decision today",
     {{"make a decision today", 1}}},
    // A gap takes the fewest words it can: two hits, not one across both.
    {"shortest_gap", "make ... decision\n", "make decision make a decision", {{"make ... decision", 2}}},
    {"first_pattern_of_a_span", "make * decision\nmake a *\n", "make a decision", {{"make * decision", 1}}},
    {"gap_across_a_sentence_end", "make ... decision\n", "Make it. A decision.", {{"make ... decision", 1}}},
    {"gap_within_sentences", "make ... decision\n", "Make it. A decision.", {}, 3, true},
    {"slot_within_sentences", "make * decision\n", "Make. Decision.", {}, 3, true},
    {"gap_across_a_sentence_end_32", "make ... decision\n", "Make it. A decision.", {}, 3, false, false,
     Dialect::k32},
    {"gap_across_a_line_end", "make ... decision\n", "make a\ndecision now", {}},
    {"gap_across_lines", "make ... decision\n", "make a\ndecision now", {{"make ... decision", 1}}, 3, false, true},
    {"gap_across_a_paragraph_end", "make ... decision\n", "make a\n\ndecision now", {}, 3, false, true},
    // Unicode text: words and beginnings in their form, "…" for the gap,
    // which the form reads as "...", so the entry is counted as such.
    {"unicode", "prendre \u2026 d\u00e9cision\nd\u00e9cision* prises\n",
     "Prendre une D\u00c9CISION. D\u00e9cisions prises.",
     {{"d\u00e9cision* prises", 1}, {"prendre ... d\u00e9cision", 1}}, 3, false, false, Dialect::k64, true},
    // A pattern that breaks a rule is skipped; the rest of the list is searched.
    {"malformed_pattern_skipped", "... decision\nmake a decision\n", "make a decision",
     {{"make a decision", 1}}},
};

class PatternMatchTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(PatternMatchTest, CountsUnderTheEntry) {
  const MatchCase& c = GetParam();
  // The line end is added here, so the texts in the table leave it out. The lists carry their own.
  PatternRun run(c.list, std::string(c.text) + "\n");
  run.settings().max_gap = c.max_gap;
  run.settings().within_sentences = c.sentences;
  run.settings().across_lines = c.across_lines;
  run.settings().dialect = c.dialect;
  run.settings().text = TextReading{c.unicode};
  // The run must succeed even where no type is expected: finding nothing is a valid result, and a
  // skipped pattern does not stop the run.
  ASSERT_TRUE(run.run());
  EXPECT_EQ(run.types(), c.types) << run.result();
}

INSTANTIATE_TEST_SUITE_P(Texts, PatternMatchTest, ::testing::ValuesIn(kMatchCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(PatternEntries, AMalformedPatternIsReportedWithItsLine) {
  PatternRun run("make a decision\n\n... decision\n", "make a decision\n");
  ASSERT_TRUE(run.run());
  const std::string result = run.result();
  EXPECT_NE(result.find("ERROR  Entry: ... decision at line 3 is no pattern that can be searched for (it begins "
                        "with a wildcard or a gap, but a pattern begins with a word): skipping it"),
            std::string::npos)
      << result;
  EXPECT_NE(result.find("WARNING Basecollo1.txt: 1 entry can never be found as written: line 3 \"... decision\""),
            std::string::npos)
      << result;
}

TEST(PatternEntries, UpdateWritesThePatternsCountOnItsLine) {
  // The second entry is found twice, with gaps of one and two words, and its old count of 2
  // becomes 4. The head entry is found once. The number put in front of the family is 3, not the 5
  // that its written counts add up to. An entry not found gets 0 in both places.
  PatternRun run("take * into account\r\n\tmake ... decision 2\r\nmake * point\r\n",
                 "We take it into account and make a decision. We make a quick decision.\r\n");
  run.settings().Udate_Basewords = true;
  run.settings().keep_backups = false;
  ASSERT_TRUE(run.run());
  EXPECT_EQ(run.list(), "3\ttake * into account 1\r\n\t\tmake ... decision 4\r\n0\tmake * point 0\r\n");
}

// The table of what filled each pattern: its rows by list, entry and
// frequency, the range over the input files; kept with the tables only when
// a list holds patterns.
TEST(PatternEntries, TheRealisationsTableNamesTheWordsFound) {
  // The fixed entry is there to take "make a decision" for itself, so that phrase has no row in
  // the table. "make a quick decision" occurs twice in the first file and once, in capitals, in
  // the second: frequency 3, range 2, listed in small letters.
  PatternRun run("make a decision\nmake ... decision\n\ttake * into account\n",
                 "They make a quick decision, make a decision and take it into account.\n"
                 "Make the right decision, make a quick decision.\n");
  run.dir().write("second.txt", "MAKE A QUICK DECISION\n");
  run.host().files.push_back(run.dir().file("second.txt"));
  run.settings().save_tables = true;
  ASSERT_TRUE(run.run());
  // The tables folder is named after the result file, with "_tables" in place of the extension.
  EXPECT_EQ(run.dir().read("result_collo_tables/realisations.tsv"),
            "list\tentry\twords_found\tfrequency\trange\n"
            "1\tmake ... decision\tmake a quick decision\t3\t2\n"
            "1\tmake ... decision\tmake the right decision\t1\t1\n"
            "1\ttake * into account\ttake it into account\t1\t1\n");

  PatternRun fixed("make a decision\n", "make a decision\n");
  fixed.settings().save_tables = true;
  ASSERT_TRUE(fixed.run());
  // Shows that tables were saved for this run at all; without it the missing realisations file
  // would prove nothing about the list.
  EXPECT_TRUE(fixed.dir().exists("result_collo_tables/types.tsv"));
  EXPECT_FALSE(fixed.dir().exists("result_collo_tables/realisations.tsv"));
}

// A match longer than the fixed entries' window of ten tokens is held back
// as long: a line given in pieces finds what the whole line finds.
TEST(PatternEntries, ALineInPiecesFindsTheLongMatchesOfTheWholeLine) {
  TempDir dir;
  G_VALID_CHARS_TYPE classes;
  CUSTOMISELETTERS(classes, dir.path(), Dialect::k64);
  SearchSet set;
  // The reading is set before any line is added, since the lines are read into entries and
  // patterns by it.
  set.set_reading(classes, TextReading{}, Dialect::k64, false, false);
  set.add_list_line("a ... b ... c ... d");
  set.add_list_line("x y");
  // Four fixed words and three gaps of up to three words make a longest match of 4 + 9 = 13
  // tokens, so 12 may follow the first one. The test only has meaning while this is above the
  // window of the fixed entries, hence the ASSERT.
  ASSERT_EQ(set.patterns().window_tail(), 12u);
  LineScanner scanner(set, classes, Dialect::k64, false);
  // Each gap is filled with three words, which gives the full 13 tokens. "x y" before and after it
  // shows that holding back neither loses nor reorders the short hits around the long one.
  const std::string line = "x y a p q r b s t u c v w z d x y";

  TextList whole;
  std::vector<FoundSpan> whole_spans;
  scanner.scan(line, whole, &whole_spans);
  const PatternHits hits = scanner.take_pattern_hits();
  ASSERT_EQ(whole.size(), 3u);
  EXPECT_EQ(whole[1], "a ... b ... c ... d");
  // The hits name patterns by their place in the list of finds: index 1 is the pattern, while the
  // two "x y" at 0 and 2 are fixed entries and have no words recorded.
  ASSERT_EQ(hits.at, std::vector<uint32_t>{1});
  EXPECT_EQ(hits.words[0], "a p q r b s t u c v w z d");

  // The line has 33 characters, so the sizes run from single characters, where blanks come as
  // pieces of their own, to four pieces with a last one of 6.
  for (size_t size = 1; size <= 9; ++size) {
    SCOPED_TRACE("pieces of " + std::to_string(size));
    TextList found;
    std::vector<FoundSpan> spans;
    scanner.start_line(true);
    // The flag must be true for the last piece and for no earlier one, because it tells the
    // scanner that nothing more can lengthen a match it still holds. For size 9 that is the piece
    // at 27, as 27 + 9 reaches past 33.
    for (size_t at = 0; at < line.size(); at += size)
      scanner.scan_piece(line.substr(at, size), at + size >= line.size(), found, &spans);
    // An ASSERT, since the loop below uses the same index in both lists.
    ASSERT_EQ(found.size(), whole.size());
    for (size_t k = 0; k < found.size(); ++k) {
      EXPECT_EQ(found[k], whole[k]);
      // Positions count from the start of the line and not of the piece, or they would differ from
      // those of the whole line.
      EXPECT_EQ(spans[k].begin, whole_spans[k].begin);
      EXPECT_EQ(spans[k].end, whole_spans[k].end);
    }
    EXPECT_EQ(scanner.take_pattern_hits().words[0], "a p q r b s t u c v w z d");
  }
}

}  // namespace
}  // namespace brixtel::test
