// `brixtel candidates` in-process: the table it writes in each format, the
// base list of candidates in no list and the move tool taking from it, and
// its refusals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CliTest.h"

namespace brixtel::cli {
namespace {

// 14 words: take 5 times, notes 4, take notes 4 (2 in each file), we and
// and twice; every figure below is worked out from these by hand.
class CandidatesCommandTest : public test::CliTest {
 protected:
  void SetUp() override {
    CliTest::SetUp();
    dir.write("corpus/a.txt", "Take notes\nwe take notes here\nand take\n");
    dir.write("corpus/b.txt", "we take notes and take notes\n");
    dir.write("BaseCollo1.txt", "take-notes\n");
  }
};

TEST_F(CandidatesCommandTest, WritesTheTableInTheTablesFolderOfTheName) {
  ASSERT_EQ(run({"candidates", "--lists", "1", "--min-freq", "2", "--n", "2", "--out", "report", "corpus"}), 0)
      << err.str();
  EXPECT_EQ(dir.read("report_collo_tables/candidates.tsv"),
            "candidate\tn\tfrequency\trange\tper_million\tdp\tmi\tt_score\tlog_dice\tlog_likelihood\tin_list\n"
            "take notes\t2\t4\t2\t285714.29\t0.1250\t1.4854\t1.2857\t13.8301\t11.75\tBaseCollo1\n"
            "and take\t2\t2\t2\t142857.14\t0.1250\t1.4854\t0.9091\t13.1926\t4.75\t\n"
            "we take\t2\t2\t2\t142857.14\t0.1250\t1.4854\t0.9091\t13.1926\t4.75\t\n");
  EXPECT_NE(out.str().find("Candidates: 3 in report_collo_tables/candidates.tsv"), std::string::npos) << out.str();

  ASSERT_EQ(run({"candidates", "--lists", "1", "--min-freq", "2", "--tables-format", "csv", "--workbook", "--n", "3",
                 "corpus"}),
            0)
      << err.str();
  EXPECT_EQ(dir.read("candidates_collo_tables/candidates.csv"),
            "candidate,n,frequency,range,per_million,dp,mi,t_score,log_dice,log_likelihood,in_list\n"
            "we take notes,3,2,2,142857.14,0.1250,1.8074,1.0102,13.4150,,\n");
  EXPECT_TRUE(dir.exists("candidates_collo_tables/candidates.xlsx"));

  // Lists switched off as a profile takes them: the two missing lists take no part.
  ASSERT_EQ(run({"candidates", "--off", "2,3", "--min-freq", "4", "--n", "2", "--out", "off", "corpus"}), 0)
      << err.str();
  EXPECT_EQ(dir.read("off_collo_tables/candidates.tsv").substr(dir.read("off_collo_tables/candidates.tsv").find('\n') + 1),
            "take notes\t2\t4\t2\t285714.29\t0.1250\t1.4854\t1.2857\t13.8301\t11.75\tBaseCollo1\n");
}

TEST_F(CandidatesCommandTest, TheCandidatesInNoListBecomeAListTheMoveToolTakesFrom) {
  ASSERT_EQ(run({"candidates", "--lists", "1", "--min-freq", "2", "--as-list", "BaseCollo2.txt", "corpus"}), 0)
      << err.str();
  EXPECT_EQ(dir.read("BaseCollo2.txt"),
            "# Candidate collocations in no list, with their frequency in 14 running words\r\n"
            "and take 2\r\nwe take 2\r\nwe take notes 2\r\n");
  ASSERT_EQ(run({"move", "--lists", "2", "--op", "ge", "--num", "2", "--copy", "--to", "picked"}), 0) << err.str();
  EXPECT_EQ(dir.read("picked.txt"), "2\tand take 2\r\n2\twe take 2\r\n2\twe take notes 2\r\n");
}

TEST_F(CandidatesCommandTest, RefusesWrongUsageAndAnOutputThatIsAList) {
  const std::vector<std::vector<std::string>> wrong = {
      {"candidates", "--n", "1-3", "corpus"},     {"candidates", "--n", "5-2", "corpus"},
      {"candidates", "--by", "chance", "corpus"}, {"candidates", "--memory", "1", "corpus"},
      {"candidates", "--min-freq", "x", "corpus"}, {"candidates"},
  };
  for (const auto& args : wrong) EXPECT_EQ(run(args), 2) << args[1];
  EXPECT_EQ(run({"candidates", "--lists", "1", "--as-list", "BaseCollo1.txt", "corpus"}), 2);
  EXPECT_NE(err.str().find("cannot run"), std::string::npos) << err.str();
  EXPECT_EQ(dir.read("BaseCollo1.txt"), "take-notes\n");
  EXPECT_FALSE(dir.exists("candidates_collo_tables"));
}

}  // namespace
}  // namespace brixtel::cli
