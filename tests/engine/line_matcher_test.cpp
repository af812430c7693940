/*
 * Tests of the scan that splits text into tokens and counts the listed collocations in it. The
 * fixture holds a run in a temporary folder: use() sets the letter classes, list() writes the
 * list, scan() puts a file through PROCESS_FILE, and found() and totals_lines() read back the
 * trees and the log. use() has to come before scan(). A table of cases fixes tokens and matches,
 * and the same cases are scanned again in pieces. Larger tests compare random text with a plain
 * model, one thread with four, and text matched across line ends with paragraphs joined
 * beforehand.
 */
#include "engine/LineMatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <map>
#include <random>
#include <set>
#include <span>
#include <tuple>

#include "FakeHost.h"
#include "ProfileBed.h"
#include "StoreCounts.h"
#include "TempDir.h"
#include "io/InputText.h"
#include "io/IoError.h"
#include "scan/LineScanner.h"
#include "scan/UnicodeForm.h"

namespace brixtel {
namespace {

// A letter settings file: a to z letters and the given further lines.
std::string letters_and(const std::string& extra) {
  // A settings line is a character followed by the digit of its class. The extra lines come last,
  // so they can give a letter another class.
  std::string text;
  for (char c = 'a'; c <= 'z'; ++c) text += std::string(1, c) + "2\n";
  return text + extra;
}

// The entries overlap on purpose: "look up" begins "look up to", and "to date" shares a word with
// it and with "date back". What is found depends on the longest match winning and on its words
// being used up.
const std::string kWorkedList = "look up\nlook up to\nto date\ndate back\n";

class LineMatcherTest : public ::testing::Test {
 protected:
  // One list file is in use, Basecollo1.txt, and counts go to file slot 1. The letter classes are
  // not set here, so a test calls use() or CUSTOMISELETTERS before it scans.
  LineMatcherTest() {
    ctx.state.FLAGS.BASEONE = ctx.state.FLAGS.BASETWO = ctx.state.FLAGS.BASETHREE = true;
    ctx.G_BASEWRDMAX = 1;
    ctx.store.reset(ctx.scratch_path("tree.dvp"));
    ctx.trees.reset();
    ctx.state.G_FILENUM = 1;
  }

  // The settings file has to be in the folder before CUSTOMISELETTERS runs. With a null pointer
  // none is written.
  void use(Dialect dialect, bool ignore_angle = false, const char* settings = nullptr) {
    if (settings != nullptr) dir.write("tolvane.txt", settings);
    ctx.settings.dialect = dialect;
    ctx.settings.Ignore_Angle = ignore_angle;
    CUSTOMISELETTERS(ctx.G_VALID_CHARS, ctx.G_ROOT, dialect);
  }
  void list(const std::string& content) { dir.write("Basecollo1.txt", content); }
  // May be called more than once in a test: the trees and the WHOLE_ totals of ctx add up over the
  // files.
  void scan(const std::string& text, const std::string& name = "input.txt") {
    dir.write(name, text);
    PROCESS_FILE(ctx, dir.file(name));
  }

  // Every type in the trees with its count in the given file slot (0: FREQ).
  std::map<std::string, int32_t> found(int32_t slot = 0) {
    // Walks the trees of a to z, so a type that began with another byte would not show here.
    std::map<std::string, int32_t> out;
    for (char letter = 'a'; letter <= 'z'; ++letter) collect(ctx.trees.TYPE_TREE_ARRAY[letter], slot, out);
    return out;
  }
  void collect(int32_t p, int32_t slot, std::map<std::string, int32_t>& out) {
    if (p == -1) return;
    ItemRecord node;
    ctx.store.READ_NODE(p, node, "test");
    out[std::string(node.WRD())] = slot == 0 ? node.FREQ : test::file_count(ctx.store, node, slot);
    collect(node.LEFTPTR, slot, out);
    collect(node.RIGHTPTR, slot, out);
  }
  // The four logged lines of the last file scanned.
  std::vector<std::string> totals_lines() const {
    // The pane must hold at least four lines, so a file has to have been scanned to its end.
    return std::vector<std::string>(host.pane.end() - 4, host.pane.end());
  }
  // The numbers are passed as text because the log groups their digits: 2500 lines read "2,500".
  std::vector<std::string> totals(const std::string& name, const char* lines, const char* words,
                                  const char* collos) const {
    return {" Input File Name: " + dir.file(name), std::string(" \tNumber of lines: ") + lines,
            std::string(" \tNumber of words: ") + words, std::string(" \tNumber of collocations: ") + collos};
  }

  // ctx is built from dir and host, so they stand above it and are destroyed after it.
  test::TempDir dir;
  test::FakeHost host;
  RunContext ctx{host, dir.path(), dir.path()};
};

struct ScanCase {
  const char* name;
  Dialect dialect;
  bool ignore_angle;
  const char* settings;  // letter settings file, or none
  std::string list;
  std::string line;
  // Empty tokens count as words: "take . part" gives 3.
  int32_t words;
  std::map<std::string, int32_t> found;
};

// GoogleTest finds this by argument lookup and shows the case's name instead of its bytes.
void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.name; }

// The fixture is already a Test, so the parameter comes from WithParamInterface; TestWithParam
// would add a second Test base.
class ScanCaseTest : public LineMatcherTest, public ::testing::WithParamInterface<ScanCase> {};

TEST_P(ScanCaseTest, TokensAndCollocations) {
  const ScanCase& c = GetParam();
  use(c.dialect, c.ignore_angle, c.settings);
  list(c.list);
  scan(c.line);
  EXPECT_EQ(ctx.state.WHOLE_WORDS, c.words);
  EXPECT_EQ(found(), c.found);
  // Each occurrence is counted once in its record, once in the state and once in the counters, so
  // the three sums must agree.
  int32_t occurrences = 0;
  for (const auto& [text, freq] : c.found) occurrences += freq;
  EXPECT_EQ(ctx.state.WHOLE_COLLOS, occurrences);
  EXPECT_EQ(ctx.state.COUNTERS.TOTAL_COUNT, occurrences);
}

// Under these classes the 32 dialect drops what stands between angle brackets; without them the
// brackets are ordinary separators.
const std::string kTagSettings = letters_and(" 3\n<4\n");
// The full stop becomes a letter and so a token of its own, yet it still ends the window: "a b c .
// d" has 5 tokens.
const std::string kDotLetterSettings = letters_and(" 3\n.2\n");
// q gets a second line after its 2, and the later one holds. Class 1 counts inside a word but does
// not begin one, as with digits: "aQ Qb" gives aq and b.
const std::string kClassOneQSettings = letters_and(" 3\nq1\n");
// The blank closes even an empty word: so does a TAB, giving empty tokens.
const std::string kTabBlankSettings = letters_and(" 6\n");
// Ten words are the longest collocation the scan can find; an entry of eleven is never matched.
const std::string kTen = "aa bb cc dd ee ff gg hh ii jj";
// 250 + 1 + 4 bytes. A longer candidate is cut to this length before it is looked up, so a last
// word of eight b still finds the entry with four.
const std::string kLong = std::string(250, 'a') + " bbbb";  // 255 bytes

// The table keeps pointers into the settings strings above. They must be defined before it, since
// objects of one source file are initialized in the order they stand.
const ScanCase kScanCases[] = {
    {"WorkedExample", Dialect::k64, false, nullptr, kWorkedList, "They look up to date back.", 6,
     {{"look up to", 1}, {"date back", 1}}},
    {"WorkedExample32", Dialect::k32, false, nullptr, kWorkedList, "They look up to date back.", 6,
     {{"look up to", 1}, {"date back", 1}}},
    {"StopAfterWordOnlyClosesIt", Dialect::k64, false, nullptr, kWorkedList, "They look up. To date", 5,
     {{"look up to", 1}}},
    {"FullStopTokenEndsTheWindow32", Dialect::k32, false, nullptr, kWorkedList, "They look up. To date", 5,
     {{"look up", 1}, {"to date", 1}}},
    {"FreeStopIsAnEmptyToken", Dialect::k64, false, nullptr, kWorkedList, "They look up . To date", 6,
     {{"look up", 1}, {"to date", 1}}},
    {"FreeStopIsEmptyAndFullStop32", Dialect::k32, false, nullptr, kWorkedList, "They look up . To date", 6,
     {{"look up", 1}, {"to date", 1}}},
    {"ColonEndsTheWindow32", Dialect::k32, false, nullptr, kWorkedList, "look: up to date", 4,
     {{"to date", 1}}},
    {"TagsDropped32", Dialect::k32, false, kTagSettings.c_str(), "a big\na big deal\n", "a <b>big</b> deal", 3,
     {{"a big deal", 1}}},
    {"UnclosedTagRunsToLineEnd32", Dialect::k32, false, kTagSettings.c_str(), "a big\na big deal\n",
     "a big <deal", 2, {{"a big", 1}}},
    {"IgnoreAngleDropsOnlyTheBrackets32", Dialect::k32, true, kTagSettings.c_str(), "a big deal\n",
     "a <b>big</b> deal", 3, {}},
    {"AngleBracketsGlueToWords", Dialect::k64, false, nullptr, "big deal\nb deal\n", "<b>big</b> deal", 2, {}},
    {"IgnoreAngleClosesWords", Dialect::k64, true, nullptr, "big deal\nb deal\n", "<b>big</b> deal", 5,
     {{"b deal", 1}}},
    {"ApostropheSplits", Dialect::k64, false, nullptr, "mother s\n", "Mother's day", 3, {{"mother s", 1}}},
    {"DigitsOnlyInsideWords", Dialect::k64, false, nullptr, "mp3 d files\n", "mp3 3d 2016 files", 3,
     {{"mp3 d files", 1}}},
    {"NumbersAndCommasGiveNoToken", Dialect::k64, false, nullptr, "take part\n", "12, 3-4", 0, {}},
    {"WordWithoutSeparatorIsDropped", Dialect::k64, false, "a2\n", "a\n", "a b", 0, {}},
    {"FullStopLetterEndsTheWindowOnly", Dialect::k64, false, kDotLetterSettings.c_str(), "b c\n", "a b c . d", 5,
     {{"b c", 1}}},
    {"ClassOneBytesAreLowerCased", Dialect::k64, false, kClassOneQSettings.c_str(), "aq b\n", "aQ Qb", 2,
     {{"aq b", 1}}},
    {"EmptyTokenBlocks", Dialect::k64, false, nullptr, "take part\n", "take . part", 3, {}},
    {"BlankAndStop", Dialect::k64, false, nullptr, "take part\n", " .", 1, {}},
    {"TenWordsFound", Dialect::k64, false, nullptr, kTen + "\n", "x " + kTen, 11, {{kTen, 1}}},
    {"ElevenWordsNever", Dialect::k64, false, nullptr, kTen + " kk\n", kTen + " kk", 11, {}},
    {"TwiceOnALine", Dialect::k64, false, nullptr, "take part\n", "TAKE PART and take part", 5,
     {{"take part", 2}}},
    {"CutCandidateIsLookedUp", Dialect::k64, false, nullptr, kLong + "\n", std::string(250, 'a') + " bbbbbbbb", 2,
     {{kLong, 1}}},
    {"BytesAbove122AreDropped", Dialect::k64, false, nullptr, "caf au lait\n", "caf\xc3\xa9 au lait", 3,
     {{"caf au lait", 1}}},
    {"TabSeparatesWords", Dialect::k64, false, nullptr, "take notes\n", "we take notes\there\ttake\t\tnotes", 6,
     {{"take notes", 2}}},
    {"TabSeparatesWords32", Dialect::k32, false, nullptr, "take notes\n", "take\tnotes.\t", 2, {{"take notes", 1}}},
    {"TabReadsAsTheBlankOfTheSettings", Dialect::k64, false, kTabBlankSettings.c_str(), "take notes\n",
     "\ttake\tnotes\t", 4, {{"take notes", 1}}},
};

// The case's name becomes part of the test's name, so it has to be unique in the table and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Lines, ScanCaseTest, ::testing::ValuesIn(kScanCases),
                         [](const ::testing::TestParamInfo<ScanCase>& row) { return std::string(row.param.name); });

// A line given in pieces, cut anywhere between two characters, must scan as
// the whole line: its words, its collocations in order, and where each lies
// in the line as given.
struct PieceCase {
  std::string name;
  Dialect dialect;
  bool ignore_angle;
  // Not owned: it points into one of the settings constants, which live as long as the program.
  const char* settings;
  std::string list;
  std::string line;
  size_t collocations;  // found in the whole line
  // Turns on decoding as UTF-8. The cases taken over from kScanCases leave it false.
  bool unicode = false;
};

void PrintTo(const PieceCase& c, std::ostream* os) { *os << c.name; }

// Plain strings and pairs, so that two scans can be compared and printed by GoogleTest with no
// operators of our own.
struct Scanned {
  int32_t words = 0;
  std::vector<std::string> found;
  std::vector<std::pair<int64_t, int64_t>> spans;
};

// The texts are copied into strings, so the result does not depend on the lists it was made from.
// Of a span the two ends are kept and the formed mark is dropped.
Scanned scanned(int32_t words, const TextList& found, const std::vector<FoundSpan>& spans) {
  Scanned out{words, {}, {}};
  for (size_t k = 0; k < found.size(); ++k) out.found.emplace_back(found[k]);
  for (const FoundSpan& span : spans) out.spans.emplace_back(span.begin, span.end);
  return out;
}

std::vector<PieceCase> piece_cases() {
  std::vector<PieceCase> cases;
  for (const ScanCase& c : kScanCases) {
    size_t collocations = 0;
    // Counts are added up rather than types, because the scan lists each occurrence: "take part"
    // found twice makes 2.
    for (const auto& [text, count] : c.found) collocations += static_cast<size_t>(count);
    cases.push_back({c.name, c.dialect, c.ignore_angle, c.settings, c.list, c.line, collocations});
  }
  const std::string long_word(600, 'w');
  std::string long_text;
  // Each of the 300 parts holds "café au lait" once. Those with i = 0, 7, ... 294, which are 43,
  // also hold "the λέξεις word", hence the 300 + 43 expected below.
  for (int i = 0; i < 300; ++i) long_text += i % 7 == 0 ? "Ein CAFÉ au lait, THE ΛΈΞΕΙΣ WORD; " : "un café AU LAIT ";
  const std::vector<PieceCase> more = {
      {"CollocationsAcrossCuts", Dialect::k64, false, nullptr, kWorkedList,
       "They look up to date back, look UP to date back and date back", 5},
      {"TagsAcrossCuts32", Dialect::k32, false, kTagSettings.c_str(), "a big\na big deal\n",
       "a <b class=\"x\">big</b> deal, a <i>big deal <unclosed a big", 2},
      {"FullStopsAtCuts32", Dialect::k32, false, nullptr, kWorkedList, "They look up. To date. back look. up to date .",
       3},
      {"WordsLongerThanAToken", Dialect::k64, false, nullptr, "take part\n",
       long_word + "9 take part " + long_word + " take part take" + long_word, 2},
      {"UnicodeAcrossCuts", Dialect::k64, false, nullptr, "café au lait\nthe λέξεις word\n",
       "Un CAFÉ AU LAIT: the ΛΈΞΕΙΣ word, 1 café au lait 漢字かな交じり文 naïve ΣΑΣ. café au lait", 4, true},
      {"UnicodeLongerThanAFormedPart", Dialect::k64, false, nullptr, "café au lait\nthe λέξεις word\n", long_text,
       300 + 43, true},
  };
  cases.insert(cases.end(), more.begin(), more.end());
  return cases;
}

class PieceScanTest : public LineMatcherTest, public ::testing::WithParamInterface<PieceCase> {};

TEST_P(PieceScanTest, LineInPiecesScansAsTheWholeLine) {
  const PieceCase& c = GetParam();
  if (c.settings != nullptr) dir.write("tolvane.txt", c.settings);
  // Called directly and not through use(), which has no way to pass the reading as Unicode. The
  // dialect and the bracket setting go straight to the scanner below.
  CUSTOMISELETTERS(ctx.G_VALID_CHARS, ctx.G_ROOT, c.dialect, TextReading{c.unicode, Encoding::kUtf8});
  list(c.list);
  // The scanner is driven here without PROCESS_FILE, so the list has to be loaded into G_BASETREE
  // by hand before anything is scanned.
  ctx.G_BASETREE.SETCOLLOLINES(ctx.G_ROOT, ctx.G_BASEWRDMAX, ctx.state.FLAGS);
  LineScanner scanner(ctx.G_BASETREE, ctx.G_VALID_CHARS, c.dialect, c.ignore_angle);
  UnicodeForm form(ctx.G_VALID_CHARS);

  TextList found;
  std::vector<FoundSpan> spans;
  const int32_t words = scanner.scan(c.line, found, &spans);
  // A span marked formed has its ends in the formed text and is mapped back to the line as given.
  // The spans from scan_piece are compared as they come, so they have to lie in the given line
  // already.
  for (FoundSpan& span : spans) {
    if (!span.formed) continue;
    const auto [begin, end] =
        form.original_span(c.line, static_cast<size_t>(span.begin), static_cast<size_t>(span.end));
    span = FoundSpan{static_cast<int64_t>(begin), static_cast<int64_t>(end), false};
  }
  const Scanned whole = scanned(words, found, spans);
  // Checked first, so that two scans that both find nothing cannot pass as equal.
  ASSERT_EQ(whole.found.size(), c.collocations);

  std::vector<size_t> sizes;
  // Up to 64 each size is tried, which puts a cut at each place of a short line. Lines of more
  // than 1,000 bytes take four sizes instead.
  for (size_t size = 1; size <= std::min<size_t>(c.line.size(), 64); ++size) sizes.push_back(size);
  if (c.line.size() > 1000) sizes = {1, 7, 999, 4093};
  for (const size_t size : sizes) {
    SCOPED_TRACE("pieces of " + std::to_string(size));
    TextList piece_found;
    std::vector<FoundSpan> piece_spans;
    int32_t piece_words = 0;
    // The scanner carries an unfinished word and window from one piece to the next, and it is used
    // again for each size, so the line has to be started anew here.
    scanner.start_line(true);
    for (size_t at = 0; at < c.line.size();) {
      // The end moves right past UTF-8 continuation bytes (10xxxxxx). With size 1 the two bytes of
      // é make one piece, so a piece can be longer than size but never splits a character.
      size_t end = std::min(c.line.size(), at + size);
      while (end < c.line.size() && (static_cast<unsigned char>(c.line[end]) & 0xC0) == 0x80) ++end;
      const std::string piece = c.line.substr(at, end - at);  // nothing may keep a view of it
      // The call returns the words of this piece and adds to the two lists. The flag is true for
      // the last piece alone: there the open word and the waiting collocations are closed.
      piece_words += scanner.scan_piece(piece, end == c.line.size(), piece_found, &piece_spans);
      at = end;
    }
    const Scanned pieces = scanned(piece_words, piece_found, piece_spans);
    EXPECT_EQ(pieces.words, whole.words);
    EXPECT_EQ(pieces.found, whole.found);
    EXPECT_EQ(pieces.spans, whole.spans);
  }
}

INSTANTIATE_TEST_SUITE_P(Lines, PieceScanTest, ::testing::ValuesIn(piece_cases()),
                         [](const ::testing::TestParamInfo<PieceCase>& row) { return row.param.name; });

// A line longer than a block goes through the file scan in pieces: one that
// ends with a CR just before the block's end, and one cut inside a
// collocation. Totals, counts and where each hit lies are those of the text.
TEST_F(LineMatcherTest, LinesLongerThanABlockAreScannedInPieces) {
  use(Dialect::k64);
  list("take part\n");
  std::string first_long;
  for (int i = 0; i < 419430; ++i) first_long += "Take Part ";
  // 419,430 times 10 bytes and these 3 make 4,194,303, one less than a block. With its CR the line
  // is as long as a block, and the LF falls outside it.
  first_long += "Tak";
  ASSERT_EQ(first_long.size(), InputText::kBlockBytes - 1);
  std::string second_long = "x ";
  for (int i = 0; i < 500000; ++i) second_long += "Take Part ";
  const std::string text = "take part\n" + first_long + "\r\n" + second_long + "\ntake part";
  ctx.hits.reset(size_t{1} << 20);
  scan(text);

  // Words: 2 + 838,861 + 1,000,001 + 2, where "Tak" and "x" count one each. Collocations: 1 +
  // 419,430 + 500,000 + 1.
  EXPECT_EQ(totals_lines(), totals("input.txt", "4", "1,838,866", "919,432"));
  EXPECT_EQ(found(), (std::map<std::string, int32_t>{{"take part", 919432}}));
  EXPECT_EQ(host.progress.back(), 100);
  // Hits can be asked for by record number once they are grouped, so this comes after the scan and
  // before of().
  ctx.hits.group();
  // The only type found: the root of the "t" tree.
  const std::span<const Hit> hits = ctx.hits.of(ctx.trees.TYPE_TREE_ARRAY['t']);
  ASSERT_EQ(hits.size(), 919432u);
  // Where the four lines begin, found by line number less one. The 10 is "take part" and its LF,
  // the 2 a CR LF, and the 9 the last line, which has no end.
  const int64_t line_starts[] = {0, 10, 10 + static_cast<int64_t>(first_long.size()) + 2,
                                 static_cast<int64_t>(text.size()) - 9};
  int64_t last_end = 0;
  for (const Hit& hit : hits) {
    ASSERT_TRUE(hit.line >= 1 && hit.line <= 4);
    ASSERT_GE(hit.begin, line_starts[hit.line - 1]);
    // Hits come in the order of the text and never overlap.
    ASSERT_GE(hit.begin, last_end);
    const std::string at = text.substr(static_cast<size_t>(hit.begin), static_cast<size_t>(hit.end - hit.begin));
    ASSERT_TRUE(at == "take part" || at == "Take Part") << at << " at " << hit.begin;
    last_end = hit.end;
  }
  EXPECT_EQ(hits[419431].line, 3);
}

// The matching rules applied literally to a token list, with an ordered set
// of listed texts: the model the matcher's hashed lookups must agree with.
std::map<std::string, int32_t> model_matches(const std::vector<std::string>& tokens,
                                             const std::set<std::string>& listed) {
  std::map<std::string, int32_t> out;
  int32_t skip = 0;
  const size_t n = tokens.size();
  for (size_t j = 0; j < n; ++j) {
    if (skip > 0) {
      --skip;
      continue;
    }
    std::string wrd = tokens[j];
    // A window is ten tokens: this one and nine more, or fewer at the end of the line. With no
    // tokens the loop is not entered, so n - 1 cannot wrap.
    const size_t last = std::min(j + 9, n - 1);
    for (size_t k = j + 1; k <= last; ++k) {
      // A full stop cannot be added to the candidate, so an entry with "." inside is never
      // counted.
      if (tokens[k] == ".") break;
      wrd += " " + tokens[k];
      if (listed.count(wrd) == 0) continue;
      std::string ahead = wrd;
      bool longer = false;
      // The look ahead does not stop at a full stop, as the loop around it does. With "a b a" and
      // "a b a . a" both listed, the text "a b a . a" gives neither from its first token: the
      // longer entry holds the shorter back, then the stop ends the window.
      for (size_t m = k + 1; m <= last && !longer; ++m) longer = listed.count(ahead += " " + tokens[m]) == 1;
      if (longer) continue;
      // One blank joins two tokens, so the blanks are the tokens after the first. "look up to" has
      // 2: up and to are passed over, and "to date" cannot begin there. Empty tokens count the
      // same way, since each brings its own blank.
      skip = static_cast<int32_t>(std::count(wrd.begin(), wrd.end(), ' '));
      ++out[wrd];
      break;
    }
  }
  return out;
}

// Letter settings under which "." is a token of its own and "!" gives an
// empty token, for random text of few distinct tokens.
const std::string kRandomTextSettings = letters_and(" 3\n.2\n!6\n");

// A random list and random text of `lines` lines of 25 tokens, with the
// collocations the literal rules find in it.
struct RandomCorpus {
  RandomCorpus(unsigned seed, int lines) {
    const std::vector<std::string> vocabulary = {"a", "b", "c", ".", ""};
    std::mt19937 rng(seed);
    const auto pick = [&] { return vocabulary[rng() % vocabulary.size()]; };
    // An empty token has to be written as "!" in the text; in a list entry it shows as two blanks
    // in a row.
    const auto written = [](const std::string& token) { return token.empty() ? std::string("!") : token; };
    std::set<std::string> listed;
    for (int i = 0; i < 60; ++i) {
      // Entries begin and end with "a" and have 3 to 7 tokens. So few different tokens make
      // entries that begin, contain or overlap one another, which is what the rules have to sort
      // out.
      std::string entry = "a";
      const int words = 1 + static_cast<int>(rng() % 5);
      for (int w = 0; w < words; ++w) entry += " " + pick();
      entry += " a";
      listed.insert(entry);
      list_text += entry + "\n";
    }
    for (int line = 0; line < lines; ++line) {
      std::vector<std::string> tokens;
      for (int t = 0; t < 25; ++t) {
        // "a" is taken about 7 times in 15, because no entry can match where there is none.
        tokens.push_back(rng() % 3 == 0 ? "a" : pick());
        text += written(tokens.back()) + " ";
      }
      // Found line by line, since here a collocation may not cross a line end.
      for (const auto& [wrd, count] : model_matches(tokens, listed)) expected[wrd] += count;
      text += "\n";
    }
  }
  std::string list_text;
  std::string text;
  std::map<std::string, int32_t> expected;
};

TEST_F(LineMatcherTest, AgreesWithTheLiteralRulesOnRandomText) {
  use(Dialect::k64, false, kRandomTextSettings.c_str());
  const RandomCorpus corpus(5, 300);
  list(corpus.list_text);
  scan(corpus.text);
  // The "." and the empty tokens count as words too.
  EXPECT_EQ(ctx.state.WHOLE_WORDS, 300 * 25);
  // Without this an empty model would agree with a scan that found nothing.
  EXPECT_FALSE(corpus.expected.empty());
  EXPECT_EQ(found(), corpus.expected);
}

// Scanning ahead on helper threads, within a file and into the next one,
// must leave everything as a one-thread scan does: records and node numbers,
// store counts, log lines and progress.
TEST_F(LineMatcherTest, ScanningOnSeveralThreadsChangesNothing) {
  const RandomCorpus corpus(11, 9000);
  // Three files of 3,000 lines each: several chunks of lines apiece.
  std::vector<std::string> parts(3);
  size_t line = 0;
  for (size_t at = 0; at < corpus.text.size(); ++line) {
    // RandomCorpus ends each line with an LF, so find() always succeeds here.
    const size_t end = corpus.text.find('\n', at) + 1;
    parts[line / 3000] += corpus.text.substr(at, end - at);
    at = end;
  }
  const std::vector<std::string> names = {"one.txt", "two.txt", "three.txt"};
  // Gives back the whole run so that its records and counts can be compared. The context is built
  // on the folder and the host passed in, so the caller has to keep both alive longer than the
  // result.
  const auto run = [&](unsigned threads, test::TempDir& folder, test::FakeHost& front) {
    folder.write("tolvane.txt", kRandomTextSettings);
    folder.write("Basecollo1.txt", corpus.list_text);
    for (size_t f = 0; f < names.size(); ++f) folder.write(names[f], parts[f]);
    auto run_ctx = std::make_unique<RunContext>(front, folder.path(), folder.path());
    run_ctx->settings.threads = threads;
    run_ctx->settings.dialect = Dialect::k64;
    run_ctx->state.FLAGS.BASEONE = true;
    run_ctx->G_BASEWRDMAX = 1;
    run_ctx->store.reset(run_ctx->scratch_path("tree.dvp"));
    run_ctx->trees.reset();
    CUSTOMISELETTERS(run_ctx->G_VALID_CHARS, run_ctx->G_ROOT, Dialect::k64);
    // One RunScan serves all the files, because what it scanned ahead of the next file has to be
    // there when that file's turn comes.
    RunScan scan(*run_ctx);
    for (size_t f = 0; f < names.size(); ++f) {
      // Set before the call, since the counts of a file go into the slot of this number.
      run_ctx->state.G_FILENUM = static_cast<int32_t>(f + 1);
      scan.PROCESS_FILE(folder.file(names[f]), f + 1 < names.size() ? folder.file(names[f + 1]) : "");
    }
    return run_ctx;
  };
  test::TempDir one_dir;
  test::TempDir four_dir;
  test::FakeHost one_host;
  test::FakeHost four_host;
  const auto one = run(1, one_dir, one_host);
  const auto four = run(4, four_dir, four_host);

  ASSERT_GT(one->store.SIZEOFTREE, 1);
  // The same size and, below, the same links and balance under each number: new types must have
  // been filed in the same order.
  ASSERT_EQ(four->store.SIZEOFTREE, one->store.SIZEOFTREE);
  std::map<std::string, int32_t> found_by_one;
  for (int32_t n = 1; n <= one->store.SIZEOFTREE; ++n) {
    ItemRecord a;
    ItemRecord b;
    one->store.READ_NODE(n, a, "test");
    four->store.READ_NODE(n, b, "test");
    // Takes the counts that COUNTS_KEY leads to rather than the key itself, so the runs are
    // compared by what they counted.
    const auto fields = [](const NodeStore& store, const ItemRecord& r) {
      std::vector<std::pair<int32_t, int32_t>> per_file;
      for (const FileCount& pair : store.COUNTS.of(r.COUNTS_KEY)) per_file.emplace_back(pair.file, pair.count);
      return std::make_tuple(std::string(r.WRD()), r.FREQ, r.FAM_COUNT, r.WHICH_BASE, r.LEFTPTR, r.RIGHTPTR, r.BAL,
                             per_file);
    };
    ASSERT_EQ(fields(one->store, a), fields(four->store, b)) << "node " << n;
    found_by_one[std::string(a.WRD())] = a.FREQ;
  }
  // The one-thread run is held against the model as well; otherwise two runs that were wrong in
  // the same way would pass.
  EXPECT_EQ(found_by_one, corpus.expected);
  EXPECT_EQ(four->store.RCACHE_NODES, one->store.RCACHE_NODES);
  EXPECT_EQ(four->store.WCACHE_NODES, one->store.WCACHE_NODES);
  EXPECT_EQ(four->state.WHOLE_WORDS, 9000 * 25);
  EXPECT_EQ(four->state.WHOLE_COLLOS, one->state.WHOLE_COLLOS);
  EXPECT_EQ(four_host.progress, one_host.progress);
  // The log names the input files by full path, and the two runs have different folders.
  const auto without_folder = [](std::vector<std::string> pane, const std::string& folder) {
    for (std::string& text : pane) text = test::replace_all(text, folder, "");
    return pane;
  };
  EXPECT_EQ(without_folder(four_host.pane, four_dir.path()), without_folder(one_host.pane, one_dir.path()));
}

// Across line ends a file finds what the same text finds with each
// paragraph joined into one line: over every kind of line end and blank
// line, chunks of lines on several threads, and a paragraph longer than a
// block, scanned in pieces. Each hit belongs to the line it starts on.
TEST_F(LineMatcherTest, AcrossLineEndsFindsWhatJoinedParagraphsFind) {
  const std::vector<std::string> words = {"take", "Part", "look", "up", "to", "date", "back.", "x,", "we"};
  const std::vector<std::string> line_ends = {"\n", "\r\n", "\r"};
  const std::vector<std::string> breaks = {"\n\n", "\r\n \t\r\n", "\r\r"};
  std::mt19937 rng(7);
  std::string text;
  std::string joined;
  // Paragraphs of 1 to 30 lines, and one of about 5 MB: more than a block.
  for (int p = 0; p < 400; ++p) {
    // Paragraph 200 is the one longer than a block; the others have 1 to 30 lines.
    const int lines = p == 200 ? 400000 : 1 + static_cast<int>(rng() % 30);
    for (int l = 0; l < lines; ++l) {
      std::string line;
      // Each line has at least one word, so a lone CR is never followed by the LF of another line
      // end and the line count stays as written.
      for (int w = 0, n = 1 + static_cast<int>(rng() % 5); w < n; ++w)
        line += (w > 0 ? " " : "") + words[rng() % words.size()];
      // The last line of a paragraph gets no end of its own; the break after it brings one, and
      // then a blank line.
      text += line + (l + 1 < lines ? line_ends[rng() % line_ends.size()] : "");
      // A blank takes the place of each line end inside a paragraph, so the joined text has the
      // same words in the same order.
      joined += line + (l + 1 < lines ? " " : "");
    }
    text += breaks[rng() % breaks.size()];
    joined += "\n";
  }
  // The text must be more than a block and a quarter, or the long paragraph would not be sure to
  // go through in pieces.
  ASSERT_GT(text.size(), InputText::kBlockBytes + (InputText::kBlockBytes >> 2));
  // The two runs differ in their input and in across_lines; the list, the letters and the four
  // threads are the same.
  const auto run = [&](const std::string& input, bool across, test::TempDir& folder, test::FakeHost& front) {
    folder.write("Basecollo1.txt", kWorkedList + "take part\npart look\nx we take\n");
    folder.write("input.txt", input);
    auto run_ctx = std::make_unique<RunContext>(front, folder.path(), folder.path());
    run_ctx->settings.threads = 4;
    run_ctx->settings.dialect = Dialect::k64;
    run_ctx->settings.across_lines = across;
    run_ctx->state.FLAGS.BASEONE = true;
    run_ctx->G_BASEWRDMAX = 1;
    run_ctx->store.reset(run_ctx->scratch_path("tree.dvp"));
    run_ctx->trees.reset();
    run_ctx->hits.reset(size_t{1} << 30);
    run_ctx->state.G_FILENUM = 1;
    CUSTOMISELETTERS(run_ctx->G_VALID_CHARS, run_ctx->G_ROOT, Dialect::k64);
    PROCESS_FILE(*run_ctx, folder.file("input.txt"));
    return run_ctx;
  };
  test::TempDir across_dir;
  test::TempDir joined_dir;
  test::FakeHost across_host;
  test::FakeHost joined_host;
  const auto across = run(text, true, across_dir, across_host);
  const auto plain = run(joined, false, joined_dir, joined_host);

  // The number of lines is not compared, since the joined text has far fewer.
  EXPECT_EQ(across->state.WHOLE_COLLOS, plain->state.WHOLE_COLLOS);
  EXPECT_GT(across->state.WHOLE_COLLOS, 50000);
  EXPECT_EQ(across->state.WHOLE_WORDS, plain->state.WHOLE_WORDS);
  // Equal texts under equal numbers, below, mean that both runs met the types in the same order.
  ASSERT_EQ(across->store.SIZEOFTREE, plain->store.SIZEOFTREE);
  for (int32_t n = 1; n <= across->store.SIZEOFTREE; ++n) {
    ItemRecord a;
    ItemRecord b;
    across->store.READ_NODE(n, a, "test");
    plain->store.READ_NODE(n, b, "test");
    ASSERT_EQ(a.WRD(), b.WRD()) << "node " << n;
    ASSERT_EQ(a.FREQ, b.FREQ) << a.WRD();
  }
  // Lines are counted as they are; a hit's line is the one its first byte
  // lies on, and its bytes, line ends and commas read as blanks, are its type's words.
  std::vector<int64_t> line_starts = {0};
  // The CR of a CR LF is passed over and the LF ends the line: "a\r\nb" has lines at 0 and 3.
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    if (text[i] == '\r' || text[i] == '\n') line_starts.push_back(static_cast<int64_t>(i) + 1);
  }
  // The text ends with a break, so the last start noted is the end of the text, where no line
  // begins.
  if (line_starts.back() == static_cast<int64_t>(text.size())) line_starts.pop_back();
  EXPECT_EQ(across->state.WHOLE_LINES, static_cast<int64_t>(line_starts.size()));
  across->hits.group();
  size_t checked = 0;
  for (int32_t n = 1; n <= across->store.SIZEOFTREE; ++n) {
    ItemRecord type;
    across->store.READ_NODE(n, type, "test");
    const std::span<const Hit> hits = across->hits.of(n);
    ASSERT_EQ(hits.size(), static_cast<size_t>(type.FREQ));
    for (const Hit& hit : hits) {
      const auto line = std::upper_bound(line_starts.begin(), line_starts.end(), hit.begin) - line_starts.begin();
      ASSERT_EQ(hit.line, line) << type.WRD() << " at " << hit.begin;
      std::string at = text.substr(static_cast<size_t>(hit.begin), static_cast<size_t>(hit.end - hit.begin));
      for (char& c : at) c = c == '\r' || c == '\n' || c == ',' ? ' ' : static_cast<char>(std::tolower(c));
      // "x," before a CR LF makes three blanks. One pass can leave two of them, and the second
      // makes one.
      at = test::replace_all(test::replace_all(at, "  ", " "), "  ", " ");
      ASSERT_EQ(at, type.WRD()) << " at " << hit.begin;
      ++checked;
    }
  }
  EXPECT_EQ(checked, static_cast<size_t>(across->state.WHOLE_COLLOS));
}

// The next file, read and scanned ahead, is scanned again when a list changed
// before its turn, and its read failure comes in its turn.
TEST_F(LineMatcherTest, FileScannedAheadFollowsAListChangedMeanwhile) {
  use(Dialect::k64);
  list("take part\n");
  dir.write("one.txt", "take part look up");
  dir.write("two.txt", "take part look up");
  RunScan scan(ctx);
  // Here two.txt may already be scanned with the list that has "take part" in it.
  scan.PROCESS_FILE(dir.file("one.txt"), dir.file("two.txt"));
  list("look up\nand more\n");  // a new size: the change shows in the stamp
  // missing.txt is named as the next file. That it cannot be read must not disturb two.txt, whose
  // results are checked first.
  scan.PROCESS_FILE(dir.file("two.txt"), dir.file("missing.txt"));
  EXPECT_EQ(found(), (std::map<std::string, int32_t>{{"take part", 1}, {"look up", 1}}));
  EXPECT_EQ(totals_lines(), totals("two.txt", "1", "4", "1"));
  EXPECT_THROW(scan.PROCESS_FILE(dir.file("missing.txt"), ""), IoError);
}

TEST_F(LineMatcherTest, LogsProgressAndTotalsOfAFile) {
  use(Dialect::k64);
  list("take part\n");
  // Five lines, one of them empty, with 2 + 0 + 3 + 2 + 1 words. The "take" and "part" around the
  // last CR are not joined, since across_lines is not set.
  scan("Take part.\n\nWe take part\r and take\rpart");
  ASSERT_EQ(host.pane.size(), 5u);
  EXPECT_EQ(host.pane.front(), "Start.......................................................");
  EXPECT_EQ(totals_lines(), totals("input.txt", "5", "8", "2"));
  EXPECT_EQ(host.progress, (std::vector<int>{100}));  // the five lines are one chunk
  EXPECT_EQ(ctx.state.WHOLE_LINES, 5);
}

// The bar moves once a chunk of 1,024 lines: 8,192 lines give eighths, rounded halves to even.
TEST_F(LineMatcherTest, ProgressMovesByChunksRoundingHalvesToEven) {
  use(Dialect::k64);
  list("take part\n");
  std::string text;
  for (int i = 0; i < 8192; ++i) text += "a\n";
  scan(text);
  // The exact values are steps of 12.5: 12.5 goes to 12, 37.5 to 38, 62.5 to 62 and 87.5 to 88.
  EXPECT_EQ(host.progress, (std::vector<int>{12, 25, 38, 50, 62, 75, 88, 100}));
}

TEST_F(LineMatcherTest, ShowsALineEveryThousandLines) {
  use(Dialect::k64);
  list("take part\n");
  std::string text;
  for (int i = 0; i < 999; ++i) text += "take part\n";
  scan(text, "short.txt");
  // The start line and the four totals: 999 lines are one too few for a "Line:" entry.
  EXPECT_EQ(host.pane.size(), 5u);
  EXPECT_EQ(totals_lines(), totals("short.txt", "999", "1,998", "999"));

  host.pane.clear();
  // Added to the 999 lines already there, so long.txt has 2,500.
  for (int i = 999; i < 2500; ++i) text += "take part\n";
  scan(text, "long.txt");
  const std::vector<std::string> progress_lines(host.pane.begin(), host.pane.end() - 4);
  EXPECT_EQ(progress_lines, (std::vector<std::string>{std::string("Start") + std::string(55, '.'), "Line: 1000",
                                                      "Line: 2000"}));
  EXPECT_EQ(totals_lines(), totals("long.txt", "2,500", "5,000", "2,500"));
  // 999 + 2,500: the state adds up over the files, while the "Line:" entries above count from 1 in
  // each file.
  EXPECT_EQ(ctx.state.WHOLE_LINES, 3499);
  EXPECT_EQ(ctx.state.WHOLE_COLLOS, 3499);
  EXPECT_EQ(found(), (std::map<std::string, int32_t>{{"take part", 3499}}));
}

TEST_F(LineMatcherTest, EmptyFileHasNoLines) {
  use(Dialect::k64);
  list("take part\n");
  scan("");
  // With no lines there is no chunk to report, so the bar does not move, but the four totals are
  // still logged.
  EXPECT_TRUE(host.progress.empty());
  EXPECT_EQ(totals_lines(), totals("input.txt", "0", "0", "0"));
}

TEST_F(LineMatcherTest, ResultFileGetsABlankLineAndTheTotalsOnly) {
  use(Dialect::k64);
  list("take part\n");
  ctx.OUTFILE.emplace(dir.file("result.txt"), TextWriter::Mode::kCreate);
  scan("take part\n");
  // Closed before the file is read back, so that all that was written is in it.
  ctx.OUTFILE->close();
  // The start line goes to the pane alone, and lines in the file end in CR LF.
  EXPECT_EQ(dir.read("result.txt"), "\r\n Input File Name: " + dir.file("input.txt") +
                                        "\r\n \tNumber of lines: 1\r\n \tNumber of words: 2\r\n"
                                        " \tNumber of collocations: 1\r\n");
}

TEST_F(LineMatcherTest, CountsGoToTheFileSlotOrToSlotOneInBatchMode) {
  use(Dialect::k64);
  list("take part\n");
  ctx.state.G_FILENUM = 3;
  scan("take part");
  EXPECT_EQ(found(3), (std::map<std::string, int32_t>{{"take part", 1}}));
  // G_FILENUM is still 3 for the next scan, so the count in slot 1 comes from the batch setting.
  // FREQ adds up both slots.
  ctx.settings.BatchFiles = true;
  scan("take part");
  EXPECT_EQ(found(1), (std::map<std::string, int32_t>{{"take part", 1}}));
  EXPECT_EQ(found(), (std::map<std::string, int32_t>{{"take part", 2}}));
}

TEST_F(LineMatcherTest, ListsAreReadAgainForEveryFile) {
  use(Dialect::k64);
  list("take part\n");
  scan("take part look up", "one.txt");
  list("look up\n");
  scan("take part look up", "two.txt");
  // "take part" keeps the 1 from the first file: the new list decides what is looked for, not what
  // is already in the trees.
  EXPECT_EQ(found(), (std::map<std::string, int32_t>{{"take part", 1}, {"look up", 1}}));
  EXPECT_EQ(ctx.state.WHOLE_WORDS, 8);
  EXPECT_EQ(ctx.state.WHOLE_LINES, 2);
}

// An editor's byte-order mark before the first word, in the list and in the
// input, hides neither collocation.
TEST_F(LineMatcherTest, AByteOrderMarkIsSkippedInListAndInput) {
  use(Dialect::k64);
  list("\xEF\xBB\xBF" "take part\n");
  scan("\xEF\xBB\xBF" "take part in it");
  EXPECT_EQ(found(), (std::map<std::string, int32_t>{{"take part", 1}}));
}

TEST_F(LineMatcherTest, UnreadableInputLogsNoTotals) {
  use(Dialect::k64);
  list("take part\n");
  EXPECT_THROW(PROCESS_FILE(ctx, dir.file("missing.txt")), IoError);
  // Not even the start line is logged, so the failure comes before the first line of the log.
  EXPECT_TRUE(host.pane.empty());
  EXPECT_EQ(ctx.state.WHOLE_LINES, 0);
}

}  // namespace
}  // namespace brixtel
