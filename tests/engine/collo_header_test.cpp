/*
 * Exercises the parsing of word lists in which a head line is followed by indented member lines.
 * One test feeds single lines to GOT_BASE_WRD and compares text, count, flag and messages; the
 * others walk whole lists with GOT_HEAD_WRD, GOT_MEMBER_WRD and SKIP_MEMBERS, which pass the
 * reading position along in linenum. Messages go through the fixture's log to the fake host's
 * pane, where the tests read them back.
 */
#include "baselists/ColloHeader.h"

#include <gtest/gtest.h>

#include <optional>

#include "FakeHost.h"

namespace brixtel {
namespace {

class ColloHeaderTest : public ::testing::Test {
 protected:
  // The folder is meant not to exist, so no settings file replaces the default character classes
  // the expected results rest on.
  void SetUp() override { CUSTOMISELETTERS(classes, "/nonexistent-folder/", Dialect::k64); }

  test::FakeHost host;
  std::optional<TextWriter> outfile;
  // Has to be declared after host and outfile, since members are initialised in declaration order
  // and it is built from both.
  MessageLog log{host, outfile};
  G_VALID_CHARS_TYPE classes;
};

struct BaseWrdCase {
  const char* name;
  std::string line;
  bool found;
  std::string wrd;
  int64_t count;  // 77 when it must stay unchanged
  // True in the rows whose line begins with a tab, a star or a space, including the one where no
  // text is found.
  bool wtab;
  // The exact messages in order; an empty list means the line must be accepted or refused
  // silently.
  std::vector<std::string> pane;
};

TEST_F(ColloHeaderTest, GotBaseWrdTakesTextAndCount) {
  const std::string long_text(300, 'a');
  // A count set off by a tab is cut from the text, while one after a space stays in it: "make a
  // decision\t12" and "make a decision 12" both give 12 but different texts. Negative numbers, and
  // digits joined to a letter as in abc5, give 0 and a message. A number beyond 64 bits gives the
  // largest 64-bit value and a message.
  const BaseWrdCase cases[] = {
      {"count after tab", "make a decision\t12", true, "make a decision", 12, false, {}},
      {"count after space stays in text", "make a decision 12", true, "make a decision 12", 12, false, {}},
      {"member with tab", "\tmade a decision\t3", true, "made a decision", 3, true, {}},
      {"member as updated", "\t\tmade a decision 3", true, "made a decision 3", 3, true, {}},
      {"no count", "take part", true, "take part", 0, false, {}},
      {"one character", "a", true, "a", 0, false, {}},
      {"star member", "*take part\t4", true, "take part", 4, true, {}},
      {"space member keeps its spaces", "  take part 4", true, "  take part 4", 4, true, {}},
      {"last digit run counts", "top 10 list", true, "top 10 list", 10, false, {}},
      {"plus sign", "take part\t+5", true, "take part", 5, false, {}},
      {"largest 32-bit count", "x 2147483647", true, "x 2147483647", 2147483647, false, {}},
      {"run at line start", "7 up", true, " up", 7, false, {}},
      {"text cut to 255", long_text, true, std::string(255, 'a'), 0, false, {}},
      {"no text", "\t\t", false, "", 77, true, {}},
      {"digits only", "12\t", false, "", 77, false, {}},
      {"negative after tab",
       "make a decision\t-3",
       true,
       "make a decision",
       0,
       false,
       {"ERROR  Entry: make a decisionhas bad count value: -3 resetting to zero", " "}},
      {"negative after space",
       "make a decision -3",
       true,
       "make a decision -3",
       0,
       false,
       {"ERROR  Entry: make a decision -3has bad count value: -3 resetting to zero", " "}},
      {"letter before digits",
       "abc5",
       true,
       "abc5",
       0,
       false,
       {"ERROR  Entry: abc5has bad count value: 0 resetting to zero", " "}},
      {"above 32 bits", "x\t2147483648", true, "x", 2147483648, false, {}},
      {"largest count", "x\t9223372036854775807", true, "x", 9223372036854775807, false, {}},
      {"too large for 64 bits",
       "do research 99999999999999999999",
       true,
       "do research 99999999999999999999",
       9223372036854775807,
       false,
       {"ERROR  Entry: do research at line 1 holds a number too large to keep, 99999999999999999999: the line is "
        "kept as written",
        " "}},
  };
  for (const BaseWrdCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The host is shared by all rows, so messages of the previous row have to go first.
    host.pane.clear();
    std::string wrd = "old";
    int64_t count = 77;
    // Starting from the opposite of the expected value shows that the flag is written on every
    // row, also when the call returns false.
    bool wtab = !c.wtab;
    const bool found =
        GOT_BASE_WRD(c.line, wrd, count, wtab, 1, 1, static_cast<int32_t>(c.line.size()), classes, log);
    EXPECT_EQ(found, c.found);
    EXPECT_EQ(wrd, c.wrd);
    EXPECT_EQ(count, c.count);
    EXPECT_EQ(wtab, c.wtab);
    EXPECT_EQ(host.pane, c.pane);
  }
}

TEST_F(ColloHeaderTest, ReadsFamiliesAndReportsBadLines) {
  const std::vector<std::string> lines = {
      "# comment",              // 1
      "\tstray member 2",       // 2
      "make a decision\t12",    // 3
      "\tmade a decision\t3",   // 4
      "\t#indented comment",    // 5
      "\t*",                    // 6
      "TAKE PART\t5",           // 7
      "\ttook part\t1",         // 8
      "((()))",                 // 9
      "\torphan 1",             // 10
      "look up",                // 11
  };
  const ParseInput in{lines, classes, log};
  // Counts the lines already passed, so after a successful read it is the one-based number of the
  // line just taken and the zero-based index of the next.
  int32_t linenum = 0;
  std::string wrd;
  int64_t count = -1;

  ASSERT_TRUE(GOT_HEAD_WRD(in, linenum, wrd, count));
  EXPECT_EQ(wrd, "make a decision");
  EXPECT_EQ(count, 12);
  EXPECT_EQ(linenum, 3);
  ASSERT_TRUE(GOT_MEMBER_WRD(in, linenum, wrd, count));
  EXPECT_EQ(wrd, "made a decision");
  EXPECT_EQ(count, 3);
  EXPECT_FALSE(GOT_MEMBER_WRD(in, linenum, wrd, count));
  EXPECT_EQ(linenum, 6);  // left on the next head line

  ASSERT_TRUE(GOT_HEAD_WRD(in, linenum, wrd, count));
  EXPECT_EQ(wrd, "take part");  // lower-cased
  EXPECT_EQ(count, 5);
  SKIP_MEMBERS(lines, linenum);
  EXPECT_EQ(linenum, 8);

  ASSERT_TRUE(GOT_HEAD_WRD(in, linenum, wrd, count));
  EXPECT_EQ(wrd, "look up");
  // The line has no number, so the 5 left from the previous head must be overwritten with 0.
  EXPECT_EQ(count, 0);
  EXPECT_FALSE(GOT_MEMBER_WRD(in, linenum, wrd, count));
  EXPECT_EQ(linenum, 11);
  EXPECT_FALSE(GOT_HEAD_WRD(in, linenum, wrd, count));

  const std::vector<std::string> expected = {
      "SKIPPING  \tstray member 2",
      " ",
      "ERROR  Member word in basewrd file has no associated headword! Skipping line: 2",
      "SKIPPING  \t*",
      " ",
      "ERROR  Invalid type in basewrd file! Skipping line: 6",
      "SKIPPING  ((()))",
      " ",
      "ERROR  Invalid Headword in basewrd file! Skipping line: 9",
      "SKIPPING  \torphan 1",
      " ",
      "ERROR  Member word in basewrd file has no associated headword! Skipping line: 10",
  };
  // Four bad lines (2, 6, 9 and 10) give three entries apiece. Comparing the whole list also
  // proves that comments and skipped members add none.
  EXPECT_EQ(host.pane, expected);
}

TEST_F(ColloHeaderTest, ListOfCommentsAndEmptyLinesHasNoHead) {
  // In the last line the # follows a letter, yet the line is expected to be passed over like the
  // others, with no message.
  const std::vector<std::string> lines = {"#", "", "\t# note", "x#"};
  const ParseInput in{lines, classes, log};
  int32_t linenum = 0;
  std::string wrd;
  int64_t count = 0;
  EXPECT_FALSE(GOT_HEAD_WRD(in, linenum, wrd, count));
  // Even with no head found, the position ends at the number of lines, here 4.
  EXPECT_EQ(linenum, 4);
  EXPECT_TRUE(host.pane.empty());
}

}  // namespace
}  // namespace brixtel
