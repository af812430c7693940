// `brixtel check-lists`: every entry that can never be found as written, as
// TSV with the tables' escaping, under the options a profile run takes; it
// changes no file and fails only for a list it cannot read.
#include <gtest/gtest.h>

#include "CliTest.h"

namespace brixtel::cli {
namespace {

class CheckListsCommandTest : public test::CliTest {};

TEST_F(CheckListsCommandTest, PrintsEachEntryWithItsLineAndReasonAndChangesNothing) {
  const std::string list = "don't know\r\n\r\nknow\r\n#comment\r\nwell-known fact\r\n\twell known fact 4\r\n";
  dir.write("lists/BaseCollo1.txt", list);
  dir.write("lists/BaseCollo2.txt", "e.g. this\r\n");
  EXPECT_EQ(run({"check-lists", "--root", "lists", "--lists", "2"}), 0);
  EXPECT_EQ(out.str(),
            "list\tline\tentry\treason\n"
            "1\t3\tknow\t\"fewer than two words once split into words: \"\"know\"\"\"\n"
            "1\t6\twell known fact\t\"the words of \"\"well-known fact\"\" (basecollo1 line 5), which are counted "
            "under that spelling\"\n");
  EXPECT_EQ(err.str(), "");
  EXPECT_EQ(dir.read("lists/BaseCollo1.txt"), list);
  // The 32-bit tokenizer ends every match at the full stop; list 1 left out.
  EXPECT_EQ(run({"check-lists", "--root", "lists", "--lists", "2", "--off", "1", "--dialect", "32"}), 0);
  EXPECT_EQ(out.str(), "list\tline\tentry\treason\n2\t1\te.g. this\ta sentence mark inside it ends every match\n");
  EXPECT_EQ(run({"check-lists", "--root", "lists", "--lists", "2", "--off", "1", "--sentences"}), 0);
  EXPECT_EQ(out.str(), "list\tline\tentry\treason\n2\t1\te.g. this\ta sentence mark inside it ends every match\n");
}

TEST_F(CheckListsCommandTest, AMissingListFailsAndTheOthersAreStillChecked) {
  dir.write("BaseCollo1.txt", "know\r\n");
  dir.write("BaseCollo3.txt", "caf\xC3\xA9 au lait\r\nau\xC3\x9F" "er acht\r\n");
  EXPECT_EQ(run({"check-lists", "--utf8"}), 1);
  EXPECT_NE(err.str().find("Basecollo2.txt does not exist"), std::string::npos) << err.str();
  EXPECT_EQ(out.str(), "list\tline\tentry\treason\n1\t1\tknow\t\"fewer than two words once split into words: \"\"know\"\"\"\n");
  EXPECT_EQ(run({"check-lists", "--dialect", "16"}), 2);
}

}  // namespace
}  // namespace brixtel::cli
