// What an update and a move write, the other reads back as the same
// collocations: counts add up over update → move → update → move, and a move
// that takes nothing leaves a list as the first such move wrote it. Counts
// of any size, and lists of any line ends, go through loading, update and
// move without being lost.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ProfileBed.h"
#include "tools/CopyHeadWords.h"

namespace brixtel {
namespace {

using copy_head_words::CopyHeadWordsSettings;
using copy_head_words::Operator;

class ListRoundTripTest : public ::testing::Test {
 protected:
  ListRoundTripTest() {
    bed.ctx().G_BASEWRDMAX = 1;
    bed.ctx().settings.Udate_Basewords = true;
    bed.dir.write("essay.txt", "We make progress. They made progress.\n");
  }

  void update() { ASSERT_TRUE(bed.run({"essay.txt"})); }

  // A move whose filter no family passes.
  void move_nothing() {
    CopyHeadWordsSettings settings;
    settings.op = Operator::equal_to;
    settings.FilterNum = "999";
    RunContext ctx(host, bed.dir.path(), bed.dir.path());
    ctx.G_BASEWRDMAX = 1;
    copy_head_words::COPYOKCLICK(ctx, settings);
    ASSERT_FALSE(ctx.state.FLAGS.ABORT);
  }

  std::string list() const { return bed.dir.read("BaseCollo1.txt"); }

  // The log lines of the last run that hold text.
  size_t log_lines_with(const std::string& text) const {
    return static_cast<size_t>(std::count_if(bed.host.pane.begin(), bed.host.pane.end(), [&](const std::string& line) {
      return line.find(text) != std::string::npos;
    }));
  }

  test::ProfileBed bed;
  test::FakeHost host;
};

TEST_F(ListRoundTripTest, CountsAddUpOverUpdatesAndMoves) {
  bed.dir.write("BaseCollo1.txt", "make progress\n\tmade progress\ntake part\n");
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const std::string n = std::to_string(round);
    const std::string total = std::to_string(2 * round);
    update();
    EXPECT_EQ(list(), total + "\tmake progress " + n + "\r\n\t\tmade progress " + n + "\r\n0\ttake part 0\r\n");
    move_nothing();
    // The move keeps the family totals and writes members with one TAB.
    EXPECT_EQ(list(), total + "\tmake progress " + n + "\r\n\tmade progress " + n + "\r\n0\ttake part 0\r\n\r\n");
  }
}

TEST_F(ListRoundTripTest, MovesThatTakeNothingChangeNothingAfterTheFirst) {
  bed.dir.write("BaseCollo1.txt",
                "# Notes\n"
                "12\tMake Progress  3 \n"
                "\tmade progress\t4\n"
                "\t# indented note\n"
                " *starred member 2\n"
                "---\n"
                "caf\xC3\xA9 culture 5\n"
                "take part\n");
  move_nothing();
  const std::string first = list();
  EXPECT_EQ(first,
            "# Notes\r\n12\tmake progress 3\r\n\tmade progress 4\r\n\t# indented note\r\n\tstarred member 2\r\n"
            "---\r\ncaf\xC3\xA9 culture 5\r\ntake part 0\r\n\r\n");
  for (int i = 0; i < 10; ++i) move_nothing();
  EXPECT_EQ(list(), first);
}

TEST_F(ListRoundTripTest, CountsOfAnySizeSignOrFormAreKept) {
  struct Case {
    const char* line;     // of the list, each entry found once in the essay
    const char* updated;  // its line after the update
  };
  const Case cases[] = {
      {"make progress 2147483648", "1\tmake progress 2147483649"},
      // Too large to add to: reported, and the update leaves the line alone.
      {"do research 99999999999999999999", "do research 99999999999999999999"},
      {"2147483648\ttake part 1", "2147483650\ttake part 2"},
      {"\ttook part 2", "\t\ttook part 3"},
      // A negative count is a (bad) count, not a part of the text.
      {"play a role -5", "1\tplay a role 1"},
      // A head with its family total after two TABs stays a head.
      {"5\t\thead two tabs\t2", "6\thead two tabs 3"},
  };
  std::string written;
  std::string expected;
  for (const Case& c : cases) {
    written += std::string(c.line) + "\n";
    expected += std::string(c.updated) + "\r\n";
  }
  bed.dir.write("BaseCollo1.txt", written);
  bed.dir.write("essay.txt", "We make progress and do research. We take part and took part. We play a role. "
                             "Head two tabs.\n");
  update();
  EXPECT_EQ(list(), expected);
  EXPECT_EQ(log_lines_with("Entry: do research at line 2 holds a number too large to keep, 99999999999999999999: "
                           "the line is kept as written"),
            2u);  // by the loading and by the update
  EXPECT_EQ(log_lines_with("bad count value: -5"), 2u);
  EXPECT_EQ(log_lines_with("bad count value: 0"), 0u);
  const std::string report = bed.dir.read("result_collo.txt");
  EXPECT_NE(report.find("play a role                   \t     1\t     1"), std::string::npos) << report;

  // A move by counts above 32 bits takes the families whose counts are.
  CopyHeadWordsSettings settings;
  settings.op = Operator::greater_than;
  settings.FilterNum = "2147483649";
  settings.FileCopyTo = "big";
  RunContext ctx(host, bed.dir.path(), bed.dir.path());
  ctx.G_BASEWRDMAX = 1;
  copy_head_words::COPYOKCLICK(ctx, settings);
  EXPECT_EQ(bed.dir.read("big.txt"),
            "2147483649\tmake progress 2147483649\r\n9223372036854775807\tdo research 99999999999999999999\r\n");
  EXPECT_EQ(list(), "2147483650\ttake part 2\r\n\ttook part 3\r\n1\tplay a role 1\r\n6\thead two tabs 3\r\n\r\n");
}

TEST_F(ListRoundTripTest, AListOfLoneCrLineEndsIsReadLineByLine) {
  bed.dir.write("BaseCollo1.txt", "make progress\r\tmade progress 2\rtake part\r");
  update();
  EXPECT_EQ(list(), "2\tmake progress 1\r\n\t\tmade progress 3\r\n0\ttake part 0\r\n");
  EXPECT_EQ(log_lines_with("end in CR alone, as old Mac editors wrote: read as such"), 1u);
}

}  // namespace
}  // namespace brixtel
