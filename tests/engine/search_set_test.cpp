/*
 * Tests the set of list entries that texts are looked up in. Entries come from single lines or
 * from list files in a folder, where a new build replaces what the last one held. Lookups take the
 * exact text and can also tell whether it begins a longer entry. The tests on files share a
 * folder, the list switches and one set: each writes its lists, builds, then asks, and some change
 * a list and build again. With a lemma list set, the set also gives the other forms of an entry.
 */
#include "scan/SearchSet.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <random>
#include <set>

#include "TempDir.h"
#include "forms/LemmaList.h"
#include "io/IoError.h"

namespace brixtel {
namespace {

TEST(SearchSetTest, EntryIsTheLowerCasedLetterSpanOfALine) {
  struct Case {
    const char* line;
    std::string entry;  // empty: the line gives no entry
  };
  // The span runs from the first to the last ASCII letter, and what lies between is kept, blanks
  // and marks included. Bytes above 127 therefore stay inside "café au lait" but fall away at both
  // ends of "Été", which leaves "t".
  const Case cases[] = {
      {"\ttake care 12", "take care"},
      {"12\tlook up 3", "look up"},
      {"catch-22 5", "catch"},
      {"TAKE PART", "take part"},
      {"# make do", "make do"},
      {"  a, b!  ", "a, b"},
      {"\tx\t\ty 4", "x\t\ty"},
      {"caf\xc3\xa9 au lait", "caf\xc3\xa9 au lait"},
      {"\xc3\x89t\xc3\xa9", "t"},
      {"12 34 !", ""},
      {"\t\t", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    SearchSet set;
    set.add_list_line(c.line);
    if (c.entry.empty()) {
      EXPECT_FALSE(set.SEARCHBASETREE(c.line));
      // A line without letters must not leave an empty entry behind.
      EXPECT_FALSE(set.SEARCHBASETREE(""));
    } else {
      EXPECT_TRUE(set.SEARCHBASETREE(c.entry));
      EXPECT_FALSE(set.SEARCHBASETREE(c.entry + " "));
      // For the one-letter entry "t" this asks for the empty text, which must not be found either.
      EXPECT_FALSE(set.SEARCHBASETREE(c.entry.substr(1)));
    }
  }
}

TEST(SearchSetTest, KnowsWhichTextsBeginAnEntry) {
  SearchSet set;
  set.add_list_line("look up to");
  set.add_list_line("look up");
  set.add_list_line("a  b");  // a doubled blank: "a" and "a " both begin it
  // The caller works out the hash and passes it with the text, so both must come from the same
  // text.
  const auto flags = [&](std::string_view text) { return set.lookup(SearchSet::hash_of(text), text); };
  EXPECT_EQ(flags("look"), SearchSet::kBeginsEntry);
  EXPECT_EQ(flags("look up"), SearchSet::kListed | SearchSet::kBeginsEntry);
  EXPECT_EQ(flags("look up to"), SearchSet::kListed);
  // A beginning counts only where a blank follows it in the entry, so "look" is one and "look u"
  // is not.
  EXPECT_EQ(flags("look u"), 0);
  EXPECT_EQ(flags("up"), 0);
  EXPECT_EQ(flags("a"), SearchSet::kBeginsEntry);
  EXPECT_EQ(flags("a "), SearchSet::kBeginsEntry);
  EXPECT_EQ(flags("a  b"), SearchSet::kListed);
}

TEST(SearchSetTest, AnswersLikeAnOrderedSetUnderRandomEntries) {
  // The fixed seed gives the same texts on every run, so a failure can be repeated.
  std::mt19937 rng(11);
  const auto random_text = [&] {
    // Texts are one to six characters from a tiny alphabet, so many probes hit an entry. The first
    // is a letter, which ends the trimming loop below; blanks at the end are cut because the set
    // drops them and the model would not.
    std::string text(1, static_cast<char>('a' + rng() % 3));
    const int extra = static_cast<int>(rng() % 6);
    for (int i = 0; i < extra; ++i) text.push_back("ab c"[rng() % 4]);
    while (text.back() == ' ') text.pop_back();
    return text;
  };
  SearchSet set;
  std::set<std::string> model;
  for (int i = 0; i < 5000; ++i) {
    const std::string text = random_text();
    set.add_list_line(text);
    model.insert(text);
  }
  for (int i = 0; i < 20000; ++i) {
    const std::string probe = random_text();
    EXPECT_EQ(set.SEARCHBASETREE(probe), model.count(probe) == 1) << probe;
  }
}

TEST(SearchSetTest, FindcolloOrdersUnsignedBytesPrefixFirst) {
  EXPECT_LT(FINDCOLLO("take", "take a"), 0);
  // A blank sorts below "n", so the longer phrase comes before the longer word.
  EXPECT_LT(FINDCOLLO("take a", "taken"), 0);
  // Byte E9 must count as 233, above "z"; read as a signed char it would be negative and sort
  // first.
  EXPECT_GT(FINDCOLLO("\xe9t\xe9", "zebra"), 0);
  EXPECT_EQ(FINDCOLLO("look up", "look up"), 0);
}

class SetcollolinesTest : public ::testing::Test {
 protected:
  // Only lists 1 to 3 have a switch here, and each test starts with all three on.
  void SetUp() override { flags.BASEONE = flags.BASETWO = flags.BASETHREE = true; }
  test::TempDir dir;
  FLAGS_REC flags;
  SearchSet set;
};

TEST_F(SetcollolinesTest, ReadsEveryActiveList) {
  // The list names differ in case from file to file and must be found all the same.
  dir.write("BaseCollo1.txt", "make a decision\t12\r\n\tmade a decision\t3\r\n");
  dir.write("Basecollo2.txt", "take part\n");
  dir.write("basecollo3.TXT", "look up\nab\rcd\n");
  dir.write("Basecollo4.txt", "make a decision\nget on");
  flags.BASETWO = false;
  set.SETCOLLOLINES(dir.path(), 4, flags);
  EXPECT_TRUE(set.SEARCHBASETREE("make a decision"));
  EXPECT_TRUE(set.SEARCHBASETREE("made a decision"));
  EXPECT_FALSE(set.SEARCHBASETREE("take part"));  // list 2 is off
  EXPECT_TRUE(set.SEARCHBASETREE("look up"));
  EXPECT_TRUE(set.SEARCHBASETREE("ab\rcd"));  // a lone CR does not end a list line
  EXPECT_TRUE(set.SEARCHBASETREE("get on"));  // list 4 has no switch
}

TEST_F(SetcollolinesTest, RebuildingReplacesTheOldEntries) {
  dir.write("Basecollo1.txt", "take part\n");
  // Lists 2 and 3 are switched on, so they have to exist even when empty; a missing one makes the
  // build throw.
  dir.write("Basecollo2.txt", "");
  dir.write("Basecollo3.txt", "");
  set.SETCOLLOLINES(dir.path(), 3, flags);
  EXPECT_TRUE(set.SEARCHBASETREE("take part"));
  dir.write("Basecollo1.txt", "look up\n");
  set.SETCOLLOLINES(dir.path(), 3, flags);
  EXPECT_FALSE(set.SEARCHBASETREE("take part"));
  EXPECT_TRUE(set.SEARCHBASETREE("look up"));
  // With every list switched off the build still runs, and must empty the set.
  flags.BASEONE = flags.BASETWO = flags.BASETHREE = false;
  set.SETCOLLOLINES(dir.path(), 3, flags);
  EXPECT_FALSE(set.SEARCHBASETREE("look up"));
}

// Both texts are 10 bytes long, so the size alone cannot show that the list has changed.
TEST_F(SetcollolinesTest, AListReplacedByAnotherFileOfTheSameSizeIsReadAgain) {
  dir.write("Basecollo1.txt", "take part\n");
  set.SETCOLLOLINES(dir.path(), 1, flags);
  set.SETCOLLOLINES(dir.path(), 1, flags);  // unchanged: the set stands
  EXPECT_TRUE(set.SEARCHBASETREE("take part"));
  // The way the list update rewrites a list: a new file renamed over the old.
  dir.write("Basecollo1.tmp", "make part\n");
  std::filesystem::rename(dir.file("Basecollo1.tmp"), dir.file("Basecollo1.txt"));
  set.SETCOLLOLINES(dir.path(), 1, flags);
  EXPECT_FALSE(set.SEARCHBASETREE("take part"));
  EXPECT_TRUE(set.SEARCHBASETREE("make part"));
}

TEST_F(SetcollolinesTest, FormsOfAnEntryWhicheverOrderItsLinesAreAskedIn) {
  const LemmaList forms({"make -> makes, made", "take -> took"});
  set.set_forms(&forms, "lemmas");
  dir.write("Basecollo1.txt", "make it\r\ntake it\r\nmake it\r\n");
  set.SETCOLLOLINES(dir.path(), 1, flags);
  const auto texts = [&](std::string_view line) {
    std::vector<std::string> out;
    for (const SearchSet::FormRef form : set.forms_of_line(line)) out.emplace_back(set.text_of(form));
    return out;
  };
  // Forms come in the order of the lemma list and leave out the entry itself: "make it" gives
  // "makes it" and "made it".
  const std::vector<std::string> make{"makes it", "made it"};
  const std::vector<std::string> take{"took it"};
  // In list order, out of it, an entry listed twice and no entry.
  for (const auto& [line, expected] : std::vector<std::pair<std::string, std::vector<std::string>>>{
           {"make it", make}, {"take it", take}, {"take it", take}, {"make it", make}, {"take it", take},
           {"make it", make}, {"look up", {}}}) {
    EXPECT_EQ(texts(line), expected) << line;
  }
  // Three texts, "makes it", "made it" and "took it"; the second "make it" line adds none.
  EXPECT_EQ(set.form_keys(), 3u);
  // Stops the test here if there is no such form, as the next line dereferences the result.
  ASSERT_TRUE(set.form_ref("made it"));
  EXPECT_EQ(set.text_of(*set.form_ref("made it")), "made it");
  // The text is a list entry but not a form made from one, so it has no form reference.
  EXPECT_FALSE(set.form_ref("make it"));
}

TEST_F(SetcollolinesTest, MissingListFails) {
  dir.write("Basecollo1.txt", "take part\n");
  // Two lists are asked for and only the first exists.
  EXPECT_THROW(set.SETCOLLOLINES(dir.path(), 2, flags), IoError);
}

}  // namespace
}  // namespace brixtel
