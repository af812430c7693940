/*
 * Checks how READBASELISTS matches collocations already found in texts against the base lists. A
 * test first writes lists and registers finds in the ReportRun, then loads, and last reads the
 * counters, the type records and the family records. Loading claims a found type for the first
 * list that names it and adds its figures to its family. Problems with a list's content appear as
 * ERROR lines in the pane while loading goes on, but a list file that cannot be found throws.
 */
#include "baselists/LoadBaseLists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ReportRun.h"
#include "io/IoError.h"

namespace brixtel {
namespace {

class LoadBaseListsTest : public ::testing::Test {
 protected:
  const COUNTERS_REC& counters() const { return run.ctx.state.COUNTERS; }
  std::vector<std::string> errors() const { return run.pane_lines_with("ERROR"); }

  test::ReportRun run;
};

TEST_F(LoadBaseListsTest, ClaimsFoundTypesAndFilesTheirFamilies) {
  // One list mixes the accepted forms: counts after a TAB, after a space or absent, CR LF and LF
  // ends, a blank line inside a family, and a member marked by an asterisk instead of a TAB.
  run.write_list(1,
                 "# decisions\r\n"
                 "Make a Decision\t0\r\n"
                 "\tmade a decision\t0\r\n"
                 "\r\n"
                 "\tmaking a decision\r\n"
                 "take part 3\n"
                 "*took part 2\n");
  run.write_list(2, "");
  run.write_list(3, "");
  // The arguments are the text, the number of the input file and the times it occurred there, once
  // if left out.
  run.found("make a decision", 1, 2);
  run.found("make a decision", 2);
  run.found("made a decision", 2);
  run.found("took part", 1);
  run.found("run away", 1);
  // Set beforehand to show that loading clears a stop left over from earlier.
  run.ctx.state.FLAGS.ABORT = true;

  READBASELISTS(run.ctx);

  EXPECT_FALSE(run.ctx.state.FLAGS.ABORT);
  const std::string root = run.dir.path();
  EXPECT_EQ(run.pane_lines_with("Reading"),
            (std::vector<std::string>{"  Reading: " + root + "Basecollo1.txt", "  Reading: " + root + "Basecollo2.txt",
                                      "  Reading: " + root + "Basecollo3.txt"}));
  EXPECT_TRUE(errors().empty());

  EXPECT_EQ(counters().BASE_FAM_INPUT[1], 2);
  // Members are counted without their heads: made, making and took give 3, while the two heads are
  // in BASE_FAM_INPUT.
  EXPECT_EQ(counters().BASE_TYPE_INPUT[1], 3);
  EXPECT_EQ(counters().BASE_TYPE_FOUND[1], 3);
  // Tokens of the claimed types: 3 for "make a decision", 1 for "made a decision" and 1 for "took
  // part" make 5.
  EXPECT_EQ(counters().BASE_TOKEN_TOTAL[1], 5);
  EXPECT_EQ(counters().BASE_FAM_FOUND[1], 2);
  EXPECT_EQ(counters().TYPE_TOTAL, 3);
  EXPECT_EQ(counters().EXCEPTION_UNIQUE, 1);  // run away

  EXPECT_EQ(run.type("make a decision").WHICH_BASE, 1);
  EXPECT_EQ(run.type("took part").WHICH_BASE, 1);
  EXPECT_EQ(run.type("run away").WHICH_BASE, NOT_BASE_WRD);

  const ItemRecord decision = run.family("make a decision");
  // A family record carries the list number times 100, so list 1 gives 100 and list 4 gives 400; a
  // type record carries the plain number.
  EXPECT_EQ(decision.WHICH_BASE, 100);
  EXPECT_EQ(decision.FREQ, 3);
  // FREQ is the head's own 3; FAM_COUNT adds the member's 1. By file, the head's 2 stand in file
  // 1, and file 2 has one of each.
  EXPECT_EQ(decision.FAM_COUNT, 4);
  EXPECT_EQ(run.count(decision, 1), 2);
  EXPECT_EQ(run.count(decision, 2), 2);

  // The head did not occur: the family holds only its member's figures.
  const ItemRecord part = run.family("take part");
  EXPECT_EQ(part.WHICH_BASE, 100);
  EXPECT_EQ(part.FREQ, 0);
  EXPECT_EQ(part.FAM_COUNT, 1);
  EXPECT_EQ(run.count(part, 1), 1);
  EXPECT_EQ(run.count(part, 2), 0);
}

TEST_F(LoadBaseListsTest, AFamilyOfWhichNothingOccurredGetsNoRecord) {
  run.write_list(1, "fall asleep\n\tfell asleep\n");
  run.ctx.G_BASEWRDMAX = 1;
  run.found("run away", 1);
  READBASELISTS(run.ctx);
  // -1 means that the tree has no such family, although the family still counts as input below.
  EXPECT_EQ(run.family_node("fall asleep"), -1);
  EXPECT_EQ(counters().BASE_FAM_INPUT[1], 1);
  EXPECT_EQ(counters().BASE_TYPE_INPUT[1], 1);
  EXPECT_EQ(counters().BASE_FAM_FOUND[1], 0);
}

TEST_F(LoadBaseListsTest, AHeadClaimedByAnEarlierListSkipsTheWholeFamily) {
  run.write_list(1, "pay attention\n");
  run.write_list(2, "other head\n\tother member\npay attention\n\tpaid attention\n");
  run.ctx.G_BASEWRDMAX = 2;
  run.found("pay attention", 1);
  run.found("paid attention", 1);
  READBASELISTS(run.ctx);
  EXPECT_EQ(errors(), (std::vector<std::string>{
                          "ERROR The headword pay attention at 3 has already been used in basecollo1"}));
  EXPECT_EQ(run.host.pane.back(), " ");  // one blank line after the message
  // Just "other head" and its member are counted for list 2. The refused head takes "paid
  // attention" with it, which stays unclaimed although it was found.
  EXPECT_EQ(counters().BASE_FAM_INPUT[2], 1);
  EXPECT_EQ(counters().BASE_TYPE_INPUT[2], 1);
  EXPECT_EQ(counters().BASE_TYPE_FOUND[2], 0);
  EXPECT_EQ(run.type("paid attention").WHICH_BASE, NOT_BASE_WRD);
}

TEST_F(LoadBaseListsTest, AMemberRepeatingItsHeadIsAlreadyUsedAndNotInput) {
  run.write_list(1, "give up\n\tgive up\n\tgave up\n");
  run.ctx.G_BASEWRDMAX = 1;
  run.found("give up", 1, 2);
  run.found("gave up", 1);
  READBASELISTS(run.ctx);
  EXPECT_EQ(errors(),
            (std::vector<std::string>{"ERROR The word give up at 2 has already been used in basecollo1"}));
  // Only "gave up" counts as a member read, but the head and "gave up" are both found types, and
  // their 2 and 1 occurrences make the family's 3.
  EXPECT_EQ(counters().BASE_TYPE_INPUT[1], 1);
  EXPECT_EQ(counters().BASE_TYPE_FOUND[1], 2);
  EXPECT_EQ(run.family("give up").FAM_COUNT, 3);
}

TEST_F(LoadBaseListsTest, AHeadListedTwiceButNotFoundIsRefusedByTheFamilyTree) {
  run.write_list(1, "look after\n\tlooked after\nlook after\n\tlooks after\n");
  run.ctx.G_BASEWRDMAX = 1;
  run.found("looked after", 1);
  run.found("looks after", 1);
  READBASELISTS(run.ctx);
  // The head was not found, so no type record shows it as used, and the repetition comes to light
  // only when the second family is filed.
  EXPECT_EQ(errors(), (std::vector<std::string>{"ERROR Serious Error in Add to Fam List!"}));
  EXPECT_EQ(counters().BASE_FAM_INPUT[1], 2);
  // The second family still counts as found, but the record keeps the first one's single
  // occurrence.
  EXPECT_EQ(counters().BASE_FAM_FOUND[1], 2);
  EXPECT_EQ(run.family("look after").FAM_COUNT, 1);
}

TEST_F(LoadBaseListsTest, ReadsTheFormAnUpdateWrites) {
  // Here a head line starts with its family total and members have two TABs. The total before
  // "break down" keeps that line a head despite its two TABs, and the line holding a number alone
  // counts as neither head nor member.
  run.write_list(1,
                 "7\tmake a decision 5\r\n"
                 "\t\tmade a decision 2\r\n"
                 "\t\t# a comment, not a member\r\n"
                 "12\t\tbreak down 0\r\n"
                 "\t\tbroke down 1\r\n"
                 "2024\r\n");
  run.ctx.G_BASEWRDMAX = 1;
  run.found("make a decision", 1);
  run.found("made a decision", 1);
  run.found("broke down", 1);
  READBASELISTS(run.ctx);
  EXPECT_TRUE(errors().empty());
  EXPECT_EQ(counters().BASE_FAM_INPUT[1], 2);
  EXPECT_EQ(counters().BASE_TYPE_INPUT[1], 2);
  EXPECT_EQ(run.family("make a decision").FAM_COUNT, 2);
  EXPECT_EQ(run.family("break down").FAM_COUNT, 1);
}

TEST_F(LoadBaseListsTest, AHeadWithoutALetterFilesNoFamilyButItsMembersCount) {
  // The head starts with an apostrophe, not a letter. It counts as a family read but never as one
  // found, while its member is still claimed for list 1.
  run.write_list(1, "'tis the season\n\tmerry christmas\n");
  run.ctx.G_BASEWRDMAX = 1;
  run.found("merry christmas", 1, 2);
  READBASELISTS(run.ctx);
  EXPECT_EQ(counters().BASE_FAM_INPUT[1], 1);
  EXPECT_EQ(counters().BASE_TYPE_FOUND[1], 1);
  EXPECT_EQ(counters().BASE_TOKEN_TOTAL[1], 2);
  EXPECT_EQ(counters().BASE_FAM_FOUND[1], 0);
  EXPECT_EQ(run.type("merry christmas").WHICH_BASE, 1);
  EXPECT_TRUE(errors().empty());
}

TEST_F(LoadBaseListsTest, SwitchedOffListsAreSkippedAndListsFromFourAlwaysLoad) {
  run.ctx.G_BASEWRDMAX = 4;
  // List 2 is not written at all, so an attempt to read it would throw; lists 1 and 3 must exist,
  // even if empty.
  run.ctx.state.FLAGS.BASETWO = false;
  run.write_list(1, "");
  run.write_list(3, "");
  run.dir.write("BASECOLLO4.TXT", "set off\n");  // found without regard to case
  run.found("set off", 1);
  READBASELISTS(run.ctx);
  const std::string root = run.dir.path();
  EXPECT_EQ(run.pane_lines_with("Reading"),
            (std::vector<std::string>{"  Reading: " + root + "Basecollo1.txt", "  Reading: " + root + "Basecollo3.txt",
                                      "  Reading: " + root + "Basecollo4.txt"}));
  EXPECT_EQ(run.type("set off").WHICH_BASE, 4);
  EXPECT_EQ(run.family("set off").WHICH_BASE, 400);
}

TEST_F(LoadBaseListsTest, AMissingListIsAnInputOutputError) {
  run.ctx.G_BASEWRDMAX = 1;
  EXPECT_THROW(READBASELISTS(run.ctx), IoError);
}

}  // namespace
}  // namespace brixtel
