// What an update and a move write, the other reads back as the same
// collocations: counts add up over update → move → update → move, and a move
// that takes nothing leaves a list as the first such move wrote it.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace brixtel
