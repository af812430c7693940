/*
 * Runs add_list_forms on two small lists and a corpus, and compares the figures it returns and the
 * exact bytes of the lists afterwards. The fixture writes the same lists and corpus before each
 * test, and a test that needs other text overwrites a file before it calls run. The first setting
 * is where the lemmas come from, "en" or a file path; the last one decides whether the lists are
 * rewritten or the forms merely counted.
 */
#include "forms/ListForms.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "TempDir.h"
#include "io/IoError.h"

namespace brixtel {
namespace {

class ListFormsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.write("BaseCollo1.txt",
              "# decisions\r\nmake a decision\r\n\tmade a decision\r\n"
              "take notes\r\n\ttook notes\r\n# end of list 1\r\n");
    dir.write("BaseCollo2.txt", "3\ttake a note 3\r\n");
    dir.write("corpus.txt", "She makes a decision and takes notes.\nThey were making a decision; he takes a note.\n");
    // Two lists are in use, so the returned figures hold two entries: index 0 for BaseCollo1,
    // index 1 for BaseCollo2.
    ctx.G_BASEWRDMAX = 2;
  }
  std::vector<ListFormsFigures> run(ListFormsSettings settings) {
    // settings is a copy, so whatever found_in the caller gave is replaced by the corpus.
    settings.found_in = {dir.file("corpus.txt")};
    return add_list_forms(ctx, settings);
  }

  test::TempDir dir;
  test::FakeHost host;
  RunContext ctx{host, dir.path(), dir.path()};
};

TEST_F(ListFormsTest, DryRunChangesNothingAndCountsWhatItWouldAdd) {
  const std::string before = dir.read("BaseCollo1.txt");
  const std::vector<ListFormsFigures> figures = run({"en", {}, false});
  EXPECT_EQ(dir.read("BaseCollo1.txt"), before);
  EXPECT_FALSE(std::filesystem::exists(dir.file("BaseCollo1-backup.txt")));
  ASSERT_EQ(figures.size(), 2u);
  // makes a decision, making a decision; takes notes. "takes a note" is list 2's.
  EXPECT_EQ(figures[0].forms, 3);
  // The three forms fall into two families: two for "make a decision" and one for "take notes".
  EXPECT_EQ(figures[0].families, 2);
  EXPECT_EQ(figures[1].forms, 1);
}

TEST_F(ListFormsTest, WriteAddsFoundFormsAfterTheirFamilyWithCountZero) {
  run({"en", {}, true});
  EXPECT_EQ(dir.read("BaseCollo1.txt"),
            "# decisions\r\nmake a decision\r\n\tmade a decision\r\n"
            "\t\tmakes a decision 0\r\n\t\tmaking a decision 0\r\n"
            "take notes\r\n\ttook notes\r\n\t\ttakes notes 0\r\n# end of list 1\r\n");
  // The leading 3 and the head's own count stay as written; the new member follows with two TABs
  // and count 0.
  EXPECT_EQ(dir.read("BaseCollo2.txt"), "3\ttake a note 3\r\n\t\ttakes a note 0\r\n");
  EXPECT_FALSE(ctx.state.FLAGS.ABORT);
}

TEST_F(ListFormsTest, LemmaListInBothFormsAndAFormClaimedOnce) {
  // "notes" is a form of both families' last word: the first list's takes it.
  dir.write("lemmas.txt", "take -> takes, took\r\nnotes\tnote\r\n");
  dir.write("BaseCollo2.txt", "take a notes\r\n");
  dir.write("corpus.txt", "takes notes, takes a note\n");
  run({dir.file("lemmas.txt"), {}, true});
  EXPECT_EQ(dir.read("BaseCollo1.txt"),
            "# decisions\r\nmake a decision\r\n\tmade a decision\r\n"
            "take notes\r\n\ttook notes\r\n\t\ttakes notes 0\r\n# end of list 1\r\n");
  EXPECT_EQ(dir.read("BaseCollo2.txt"), "take a notes\r\n\t\ttakes a note 0\r\n");
}

TEST_F(ListFormsTest, FormsAreFoundAsTheTextIsTokenizedAndKeepTheListsSpelling) {
  dir.write("BaseCollo2.txt", "take one's time\r\n");
  dir.write("corpus.txt", "He TAKES ONE'S TIME.\n");
  run({"en", {}, true});
  EXPECT_EQ(dir.read("BaseCollo2.txt"), "take one's time\r\n\t\ttakes one's time 0\r\n");
}

TEST_F(ListFormsTest, AMissingSourceIsAnError) {
  EXPECT_THROW(run({dir.file("no-such-lemmas.txt"), {}, true}), IoError);
}

}  // namespace
}  // namespace brixtel
