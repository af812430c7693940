/*
 * Feeds hand-made scan results to the report writer and compares the text it puts in the result
 * file with whole expected lines. A test may first change settings or list switches, then records
 * finds through the fixture's run object, and finally calls report(), which opens the result file,
 * writes the report and reads it back. All of this passes through one shared run context, so
 * settings and counters have to be in place before report() is called. The cases cover the full
 * combined layout, numbers beyond 32 bits, the sort orders, batch mode, list switches and list
 * updating.
 */
#include "report/ReportWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ReportRun.h"
#include "baselists/UpdateBaseLists.h"
#include "io/Text.h"

namespace brixtel {
namespace {

std::string spaces(size_t n) { return std::string(n, ' '); }

// One leading space and 40 dashes; the combined report prints this rule above and below the run
// totals.
const std::string kRule = " " + std::string(40, '-');
// The name column is 30 characters wide: "TYPE" and 26 spaces here, "took part" and 21 spaces in a
// row. The tests append one "F" column for each input file shown.
const std::string kTypeHeader = "TYPE" + spaces(26) + "\t RANGE\t  FREQ";
// Starts with a tab because the list's title stands before it on the same line. TYFREQ is the
// headword's own frequency and FAFREQ that of the whole family: "take part" is never found itself
// but "took part" is found once, so its row reads 0 and 1.
const std::string kFamilyHeader = "\t RANGE\tTYFREQ\tFAFREQ";
const std::string kCoverageHeader =
    "COLLOCATION LIST" + spaces(16) + "TOKENS/%" + spaces(13) + "TYPES/%" + spaces(13) + "FAMILIES/%";

// Each test gets its own fixture object and so its own run; changed settings, counters and list
// files don't carry over to the next test.
class ReportWriterTest : public ::testing::Test {
 protected:
  // Three lists and two input files; "run away" is in no list.
  void SetUp() override {
    // A line without a leading tab starts a family, and the tabbed lines below it are its members.
    // "making a decision" is never found by the scan, so it counts in the list's size (5 types)
    // but not in its coverage (3 types).
    run.write_list(1,
                   "make a decision\t0\n"
                   "\tmade a decision\t0\n"
                   "\tmaking a decision\t0\n"
                   "take part\t0\n"
                   "\ttook part\t0\n");
    // This list has no counts after its entries, unlike list one, so both forms of a list line are
    // loaded.
    run.write_list(2, "pay attention\n\tpaid attention\n");
    // No scan finds this entry, which makes list three the case of a loaded list with no hits:
    // zeros in the coverage table, and headings without rows further down.
    run.write_list(3, "fall asleep\n");
  }
  // Arguments are the text, the file position and the count, which is 1 when left out. File one
  // gets 2+1+1+1 = 5 finds and file two 1+1+3 = 5, which gives the 10 set as WHOLE_COLLOS below.
  // "run away" belongs to that 10 although no list covers it, so the lists' token shares add up to
  // 90 %, not 100 %.
  void scan_two_files() {
    run.found("make a decision", 1, 2);
    run.found("took part", 1);
    run.found("pay attention", 1);
    run.found("run away", 1);
    run.found("made a decision", 2);
    run.found("make a decision", 2);
    run.found("paid attention", 2, 3);
    // The line, word and collocation totals are set by hand since no text is read here; the report
    // prints them in its opening lines.
    run.ctx.state.WHOLE_LINES = 20;
    run.ctx.state.WHOLE_WORDS = 1234;
    run.ctx.state.WHOLE_COLLOS = 10;
  }
  // Writes the report and returns the result file's lines, with the line
  // of the processing time, which depends on the clock, made "TIMING".
  std::vector<std::string> report() {
    // The result file has to be open before WRITE_REPORT, which writes into it and leaves OUTFILE
    // empty at its end, so the file can then be read back whole.
    run.open_result();
    WRITE_REPORT(run.ctx);
    std::vector<std::string> lines = test::crlf_lines(run.dir.read("result.txt"));
    // Only the time line is masked. The line of disk nodes per second depends on the clock too,
    // but with no disk access it is 0 whatever the time, and the test that sets disk counts works
    // out the expected value itself.
    for (std::string& line : lines)
      if (line.rfind(" Process Time: ", 0) == 0) line = "TIMING";
    return lines;
  }
  // The lines from `first` up to the next empty line, `first` included.
  static std::vector<std::string> block(const std::vector<std::string>& lines, const std::string& first) {
    // Stays empty when `first` is not found, so a comparison with expected lines then fails. Only
    // the first match counts, which matters for the type heading, as it is the same for every
    // list. A line holding a single space is not empty and doesn't end the block.
    std::vector<std::string> out;
    for (size_t i = 0; i < lines.size(); ++i) {
      if (lines[i] != first) continue;
      for (size_t j = i; j < lines.size() && !lines[j].empty(); ++j) out.push_back(lines[j]);
      break;
    }
    return out;
  }

  test::ReportRun run;
};

TEST_F(ReportWriterTest, CombinedAlphabeticalReportLineByLine) {
  scan_two_files();
  const std::vector<std::string> lines = report();
  const std::string root = run.dir.path();
  // List one has 3+1+1 = 5 of 10 tokens, 3 of the 5 listed types found and 2 of the 3 families
  // found, hence 50.00, 60.00 and 66.67. "run away" is missing from the tables of ranges as well:
  // of the 5 listed types only "make a decision" is in both files, which leaves 4 in one file.
  // Families add up their members, so "make a decision" has 2 in F1 and 1+1 = 2 in F2.
  const std::vector<std::string> expected{
      "",
      kRule,
      " \tNumber of lines: 20",
      " \tNumber of words: 1,234",
      " \tNumber of collocations: 10",
      kRule,
      "  Reading: " + root + "Basecollo1.txt",
      "  Reading: " + root + "Basecollo2.txt",
      "  Reading: " + root + "Basecollo3.txt",
      "",
      "",
      kCoverageHeader,
      "",
      "one" + spaces(20) + "       5/50.00" + spaces(8) + "       3/60.00" + spaces(8) + "       2/66.67",
      "two" + spaces(20) + "       4/40.00" + spaces(8) + "       2/40.00" + spaces(8) + "       1/33.33",
      "three" + spaces(18) + "       0/ 0.00" + spaces(8) + "       0/ 0.00" + spaces(8) + "       0/ 0.00",
      "",
      "Total" + spaces(18) + "      10" + spaces(13) + "       5" + spaces(13) + "       3",
      "",
      "",
      "",
      " ",
      " Number of Basecollo1.txt types: 5  Number of Basecollo1.txt families: 2",
      " Number of Basecollo2.txt types: 2  Number of Basecollo2.txt families: 1",
      " Number of Basecollo3.txt types: 1  Number of Basecollo3.txt families: 1",
      "",
      "Table of Ranges: Types",
      "",
      "     4\tCollocations appear in  1 input files",
      "     1\tCollocations appear in  2 input files",
      "",
      "Table of Ranges: Families",
      "",
      "     1\tCollocations appear in  1 input files",
      "     2\tCollocations appear in  2 input files",
      "",
      "",
      "Types Found In Collo List One",
      "",
      kTypeHeader + "\t    F1\t    F2",
      "made a decision" + spaces(15) + "\t     1\t     1\t     0\t     1",
      "make a decision" + spaces(15) + "\t     2\t     3\t     2\t     1",
      "took part" + spaces(21) + "\t     1\t     1\t     1\t     0",
      "",
      "Types Found In Collo List Two",
      "",
      kTypeHeader + "\t    F1\t    F2",
      "paid attention" + spaces(16) + "\t     1\t     3\t     0\t     3",
      "pay attention" + spaces(17) + "\t     1\t     1\t     1\t     0",
      "",
      "Types Found In Collo List Three",
      "",
      kTypeHeader + "\t    F1\t    F2",
      "",
      "",
      "LIST OF FAMILY GROUPS",
      "",
      "Families Found In Collo List ONE" + spaces(13) + kFamilyHeader + "\t    F1\t    F2",
      "make a decision" + spaces(25) + "\t     2\t     3\t     4\t     2\t     2",
      "take part" + spaces(31) + "\t     1\t     0\t     1\t     1\t     0",
      "",
      "Families Found In Collo List TWO" + spaces(13) + kFamilyHeader + "\t    F1\t    F2",
      "pay attention" + spaces(27) + "\t     2\t     1\t     4\t     1\t     3",
      "",
      "Families Found In Collo List THREE" + spaces(11) + kFamilyHeader + "\t    F1\t    F2",
      "",
      "",
      "TIMING",
      "",
      // Scan: 8 reads, 16 writes; loading: 9 reads, 8 writes; 3 walks of
      // the 6 types and 3 of the 3 families: 27 reads.
      "Number of cache nodes read:" + spaces(11) + "          44",
      "Number of cache nodes written:" + spaces(8) + "          24",
      "Number of disk nodes read:" + spaces(12) + "           0",
      "Number of disk nodes written:" + spaces(9) + "           0",
      "Number of disk nodes per second," + spaces(6) + "           0",
      " ",
      "",
      " ...Finished",
  };
  // Stops the test on a different length, as the loop below indexes both vectors by the same i.
  // The number in the message is the line's place in the result file, counted from 1.
  ASSERT_EQ(lines.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;

  // The writer has to let go of the result file when it is done, and the time must be at least 1
  // because the rate of disk nodes is divided by it.
  EXPECT_FALSE(run.ctx.OUTFILE.has_value());
  EXPECT_GE(run.ctx.state.FINISH_TIME, 1);
  EXPECT_EQ(run.host.pane.back(), " ...Finished");
}

// Totals past 2^31: the run's totals as logged, and the list token totals
// summed from the types' frequencies into the coverage table.
TEST_F(ReportWriterTest, TotalsPastTwoToTheThirtyFirstAreSummedAndPrintedWhole) {
  scan_two_files();
  // Each frequency still fits a signed 32-bit number, but their sums don't: list one comes to
  // 2000000000 + 2000000000 + 1 = 4000000001 and list two to 2000000001. An overflow in the
  // summing would therefore show in the coverage rows.
  for (const char* text : {"make a decision", "took part", "paid attention"}) {
    run.ctx.store.CHANGE_NODE(run.type_node(text)).FREQ = 2000000000;
  }
  // Changing FREQ in the nodes doesn't touch the run's counters, so the total is set to match:
  // three times 2000000000 plus 2. The shares follow from it, 4000000001 of 6000000002 being 66.67
  // %.
  run.ctx.state.COUNTERS.TOTAL_COUNT = 6000000002;  // with made a decision and pay attention, once each
  // 2^31, one more than the largest signed 32-bit number; the two totals below also pass 2^32.
  run.ctx.state.WHOLE_LINES = 2147483648;
  run.ctx.state.WHOLE_WORDS = 30000000000;
  run.ctx.state.WHOLE_COLLOS = 6000000002;
  const std::vector<std::string> lines = report();
  // These are the three lines after the empty first line and the rule. Run totals have thousands
  // separators, while the coverage table prints plain digits.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.begin() + 5),
            (std::vector<std::string>{" \tNumber of lines: 2,147,483,648", " \tNumber of words: 30,000,000,000",
                                      " \tNumber of collocations: 6,000,000,002"}));
  // A token count wider than its 8 places is printed in full and pushes the rest of the row to the
  // right.
  EXPECT_EQ(block(lines, "one" + spaces(20) + "4000000001/66.67" + spaces(8) + "       3/60.00" + spaces(8) +
                             "       2/66.67"),
            (std::vector<std::string>{
                "one" + spaces(20) + "4000000001/66.67" + spaces(8) + "       3/60.00" + spaces(8) + "       2/66.67",
                "two" + spaces(20) + "2000000001/33.33" + spaces(8) + "       2/40.00" + spaces(8) + "       1/33.33",
                "three" + spaces(18) + "       0/ 0.00" + spaces(8) + "       0/ 0.00" + spaces(8) + "       0/ 0.00"}));
  // Looked up on its own because an empty line parts the total from the list rows and ends the
  // block above.
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "Total" + spaces(18) + "6000000002" + spaces(13) + "       5" + spaces(13) + "       3"),
            lines.end());
}

// The store's access counts of a long run pass 2^32 (a 10 GB file makes
// about five billion) and are printed whole, in the same columns.
TEST_F(ReportWriterTest, AccessCountsPastTwoToTheThirtyTwoArePrintedWhole) {
  scan_two_files();
  NodeStore& store = run.ctx.store;
  // Added to the counts rather than assigned, so the nodes touched by the scan and the report
  // still show: 5030000000 + 44 reads and 4294967296 + 24 writes, the same 44 and 24 as in the
  // line-by-line test. The disk counts can be assigned, as these small runs cause no disk access.
  store.RCACHE_NODES += 5030000000;
  store.WCACHE_NODES += 4294967296;
  store.READ_NODES = 3000000000;
  store.WRITE_NODES = 2147483648;
  const std::vector<std::string> lines = report();
  // Worked out after the report so that it divides by the same FINISH_TIME as the printed line.
  // The sum, 5147483648, needs 64 bits, and the division drops any remainder.
  const int64_t per_second = (int64_t{3000000000} + 2147483648) / run.ctx.state.FINISH_TIME;
  EXPECT_EQ(block(lines, "Number of cache nodes read:" + spaces(11) + "  5030000044"),
            (std::vector<std::string>{
                "Number of cache nodes read:" + spaces(11) + "  5030000044",
                "Number of cache nodes written:" + spaces(8) + "  4294967320",
                "Number of disk nodes read:" + spaces(12) + "  3000000000",
                "Number of disk nodes written:" + spaces(9) + "  2147483648",
                "Number of disk nodes per second," + spaces(6) + pad_left(per_second, 12),
                " ",
            }));
}

TEST_F(ReportWriterTest, FrequencyOrderListsMostFrequentFirst) {
  // The sort orders are separate switches, so the alphabetical one is turned off as the other is
  // turned on.
  run.ctx.settings.sortbyalpha = false;
  run.ctx.settings.sortbyfreq = true;
  scan_two_files();
  // "run away" is one of the 6 types although it is in no list; with the 3 families and the blank
  // record the store holds 10 records after the report.
  const int32_t items = 6 + 3;  // types and filed families
  const std::vector<std::string> lines = report();
  EXPECT_EQ(run.ctx.store.SIZEOFTREE, items + 1);  // with the blank record
  // "made a decision" and "took part" both have frequency 1 and come out in alphabetical order.
  const std::vector<std::string> list_one{
      kTypeHeader + "\t    F1\t    F2",
      "make a decision" + spaces(15) + "\t     2\t     3\t     2\t     1",
      "made a decision" + spaces(15) + "\t     1\t     1\t     0\t     1",
      "took part" + spaces(21) + "\t     1\t     1\t     1\t     0",
  };
  EXPECT_EQ(block(lines, list_one[0]), list_one);
  // Element 0 is the heading and element 1 the first family. In this order the family name is
  // padded to 30 characters (13 + 17), not to 40 as in the alphabetical report.
  EXPECT_EQ(block(lines, "Families Found In Collo List TWO" + spaces(13) + kFamilyHeader + "\t    F1\t    F2")[1],
            "pay attention" + spaces(17) + "\t     2\t     1\t     4\t     1\t     3");
}

TEST_F(ReportWriterTest, RangeOrderListsWidestSpreadFirst) {
  run.ctx.settings.sortbyalpha = false;
  run.ctx.settings.sortbyrange = true;
  scan_two_files();
  const std::vector<std::string> lines = report();
  const std::vector<std::string> family_one = block(
      lines, "Families Found In Collo List ONE" + spaces(13) + kFamilyHeader + "\t    F1\t    F2");
  // The heading and two families; the checks below index the rows, so a shorter block must stop
  // the test here.
  ASSERT_EQ(family_one.size(), 3u);
  EXPECT_EQ(family_one[1].substr(0, 15), "make a decision");  // range 2
  EXPECT_EQ(family_one[2].substr(0, 9), "take part");        // range 1
}

TEST_F(ReportWriterTest, BatchReportHasNoRunTotalsAndOneFileColumn) {
  run.ctx.settings.BatchFiles = true;
  run.found("make a decision", 1, 2);  // the third file of a batch counts at position 1
  // The file's number within the batch must not widen the report: there is still one F column, and
  // the range stays 1.
  run.ctx.state.G_FILENUM = 3;
  const std::vector<std::string> lines = report();
  // The report starts with the list messages at once, without the empty line, rules and totals
  // that open a combined report.
  EXPECT_EQ(lines[0], "  Reading: " + run.dir.path() + "Basecollo1.txt");
  EXPECT_EQ(block(lines, kTypeHeader + "\t    F1"),
            (std::vector<std::string>{kTypeHeader + "\t    F1",
                                      "make a decision" + spaces(15) + "\t     1\t     2\t     2"}));
  const auto types = std::find(lines.begin(), lines.end(), "Table of Ranges: Types");
  ASSERT_NE(types, lines.end());
  // The eight lines run from the first title to the empty line after the family row. Each table
  // has a row for range 1 only.
  EXPECT_EQ(std::vector<std::string>(types, types + 8),
            (std::vector<std::string>{"Table of Ranges: Types", "", "     1\tCollocations appear in  1 input files", "",
                                      "Table of Ranges: Families", "",
                                      "     1\tCollocations appear in  1 input files", ""}));
}

TEST_F(ReportWriterTest, WithAllSwitchesOffNoListIsLoadedOrWritten) {
  // The three switches govern lists one to three, so a maximum of 4 leaves list four in the
  // coverage table even with all of them off. No such list was written, and its row has to show
  // zeros.
  run.ctx.G_BASEWRDMAX = 4;
  run.ctx.settings.Basewrd1_on = run.ctx.settings.Basewrd2_on = run.ctx.settings.Basewrd3_on = false;
  run.start();
  scan_two_files();
  const std::vector<std::string> lines = report();
  EXPECT_TRUE(run.pane_lines_with("Reading").empty());
  // Starts after the empty line, the totals and their two rules, and ends with the time line. No
  // list has any types or families, so those shares have a total of 0 and must still print as
  // 0.00. A range that nothing falls into gets no row, which leaves both tables of ranges empty
  // although two files were scanned, and no type or family lists follow.
  const std::vector<std::string> tail(lines.begin() + 6, lines.begin() + 28);
  EXPECT_EQ(tail, (std::vector<std::string>{
                      "",
                      "",
                      kCoverageHeader,
                      "",
                      "four" + spaces(19) + "       0/ 0.00" + spaces(8) + "       0/ 0.00" + spaces(8) + "       0/ 0.00",
                      "",
                      "Total" + spaces(18) + "      10" + spaces(13) + "       0" + spaces(13) + "       0",
                      "",
                      "",
                      "",
                      " ",
                      " Number of Basecollo4.txt types: 0  Number of Basecollo4.txt families: 0",
                      "",
                      "Table of Ranges: Types",
                      "",
                      "",
                      "Table of Ranges: Families",
                      "",
                      "",
                      "",
                      "",
                      "TIMING",
                  }));
}

TEST_F(ReportWriterTest, ListsOneToThreeGetTablesByTheirSwitchesAlone) {
  // The maximum limits which lists are read, sized and covered, here list one alone. The type and
  // family tables go by the switches instead, so list two keeps its headings while list three,
  // switched off, has none.
  run.ctx.G_BASEWRDMAX = 1;
  run.ctx.settings.Basewrd3_on = false;
  run.start();
  scan_two_files();
  const std::vector<std::string> lines = report();
  EXPECT_EQ(run.pane_lines_with("Reading").size(), 1u);
  EXPECT_EQ(run.pane_lines_with("Number of Basecollo").size(), 1u);
  // Counts the lines that begin with the title. The space after "one" and "two" in the calls below
  // picks out the rows of the coverage table.
  const auto titled = [&lines](const std::string& title) {
    return std::count_if(lines.begin(), lines.end(),
                         [&title](const std::string& line) { return line.rfind(title, 0) == 0; });
  };
  EXPECT_EQ(titled("one "), 1);
  EXPECT_EQ(titled("two "), 0);
  EXPECT_EQ(titled("Types Found In Collo List Two"), 1);
  EXPECT_EQ(titled("Families Found In Collo List TWO"), 1);
  EXPECT_EQ(titled("Types Found In Collo List Three"), 0);
}

TEST_F(ReportWriterTest, UpdateMessagesComeBetweenTheTotalsAndTheCoverage) {
  run.ctx.G_BASEWRDMAX = 1;
  run.ctx.settings.Udate_Basewords = true;
  run.start();
  scan_two_files();
  // Kept from before the report, to show that writing it leaves the list file as it was.
  const std::string before = run.read_list(1);
  const std::vector<std::string> lines = report();
  const std::string root = run.dir.path();
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 6, lines.begin() + 9),
            (std::vector<std::string>{"  Reading: " + root + "Basecollo1.txt", "  Updating: " + root + "Basecollo1.txt",
                                      ""}));
  // The list is replaced only once the run has its complete result file.
  EXPECT_EQ(run.read_list(1), before);
  // Puts the new list in place. A headword's line starts with the family's frequency and ends with
  // its own, as in 4 = 3 + 1 + 0; members follow after two tabs, and those never found stay in the
  // list with 0.
  commit_list_updates(run.ctx);
  EXPECT_EQ(run.read_list(1),
            "4\tmake a decision 3\r\n\t\tmade a decision 1\r\n\t\tmaking a decision 0\r\n"
            "1\ttake part 0\r\n\t\ttook part 1\r\n");
}

}  // namespace
}  // namespace brixtel
