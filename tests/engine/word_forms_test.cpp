/*
 * Checks the sources that give the inflected forms of a word: English spelling rules, WordNet,
 * Hunspell dictionaries and a lemma list. The last three are asked through forms_of, which takes a
 * base form or an inflected one, gives the related forms and returns an empty list for a word it
 * does not know. The WordNet and Hunspell tests read data installed on the machine and need it
 * there, while the rules and the lemma list work on text given in the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "TempDir.h"
#include "forms/DataFolder.h"
#include "forms/EnglishForms.h"
#include "forms/EnglishRules.h"
#include "forms/HunspellForms.h"
#include "forms/LemmaList.h"
#include "io/Env.h"
#include "io/IoError.h"
#include "io/PathText.h"

namespace brixtel {
namespace {

// Compares whole strings byte for byte, in any order, so extra forms in the list do not disturb a
// test.
bool holds(const std::vector<std::string>& forms, const std::string& form) {
  return std::find(forms.begin(), forms.end(), form) != forms.end();
}

// The words come in contrasting pairs: "study" changes its y after a consonant and "day" keeps it
// after a vowel; "make" drops its e and "see" keeps both.
TEST(EnglishRulesTest, RegularInflections) {
  EXPECT_EQ(english::noun_plural("box"), "boxes");
  EXPECT_EQ(english::noun_plural("study"), "studies");
  EXPECT_EQ(english::noun_plural("day"), "days");
  EXPECT_EQ(english::third_person("do"), "does");
  EXPECT_EQ(english::third_person("watch"), "watches");
  EXPECT_EQ(english::past("try"), "tried");
  EXPECT_EQ(english::past("play"), "played");
  // "chat" doubles its last consonant; "visit", whose last syllable is unstressed, must not.
  EXPECT_EQ(english::past("chat"), "chatted");
  EXPECT_EQ(english::past("visit"), "visited");
  EXPECT_EQ(english::past("free"), "freed");
  EXPECT_EQ(english::present_participle("make"), "making");
  EXPECT_EQ(english::present_participle("die"), "dying");
  EXPECT_EQ(english::present_participle("see"), "seeing");
  EXPECT_EQ(english::present_participle("stop"), "stopping");
  EXPECT_EQ(english::comparison("happy"), (std::vector<std::string>{"happier", "happiest"}));
  EXPECT_EQ(english::comparison("big"), (std::vector<std::string>{"bigger", "biggest"}));
  // Long adjectives compare with "more" and "most", so there is no form to give.
  EXPECT_TRUE(english::comparison("beautiful").empty());
}

// A forms source's data folder beside the program (as the Windows package
// has it) comes before the installed one, which serves when there is none.
TEST(DataFolderTest, BesideTheProgramFirst) {
  const std::string program_folder = Env::system().program_folder();
  ASSERT_FALSE(program_folder.empty());
  namespace fs = std::filesystem;
  // Finding the test program itself there proves that the folder is the program's and not just the
  // current one.
  EXPECT_TRUE(fs::exists(fs_path(program_folder + "/engine_tests")) ||
              fs::exists(fs_path(program_folder + "/engine_tests.exe")))
      << program_folder;
  // The process id keeps test runs going on at the same time apart; the next two checks need a
  // name that has no folder yet.
  const std::string name = "forms-data-" + std::to_string(Env::system().process_id());
  EXPECT_EQ(data_folder(name, "/installed"), "/installed");
  // Without an installed folder the answer is the path beside the program, even though nothing
  // exists there.
  EXPECT_EQ(data_folder(name, ""), program_folder + "/" + name);
  fs::create_directory(fs_path(program_folder + "/" + name));
  EXPECT_EQ(data_folder(name, "/installed"), program_folder + "/" + name);
  // A folder left behind would make the first check fail in a later run that got the same process
  // id.
  fs::remove(fs_path(program_folder + "/" + name));
}

// Against WordNet's own data, as Debian installs it.
class EnglishFormsTest : public ::testing::Test {
 protected:
  // Made once for the whole suite, so the tests share one object and must not change it; the
  // teardown below owns the deletion.
  static void SetUpTestSuite() { forms_ = new EnglishForms(EnglishForms::default_folder()); }
  static void TearDownTestSuite() { delete forms_; }
  static EnglishForms* forms_;
};
EnglishForms* EnglishFormsTest::forms_ = nullptr;

// The present forms need not be complete, as a form in neither list goes unnoticed.
struct FormsCase {
  const char* word;
  std::vector<std::string> present;  // forms that must be given
  std::vector<std::string> absent;   // non-words the rules must not make
};

TEST_F(EnglishFormsTest, FormsOfLemmasAndOfForms) {
  // The absent forms are what regular rules would make of irregular words, such as "maked", or the
  // word asked for itself, as for "make" and "made".
  const FormsCase cases[] = {
      {"make", {"made", "makes", "making"}, {"maked", "make"}},
      {"analysis", {"analyses"}, {"analysises"}},
      {"child", {"children"}, {"childs"}},
      {"stop", {"stopped", "stopping", "stops"}, {"stoped", "stoping"}},
      {"try", {"tries", "tried", "trying"}, {"trys"}},
      {"decision", {"decisions"}, {}},
      {"be", {"is", "was", "were", "been", "being"}, {"bed", "beed", "bing"}},
      {"made", {"make", "makes", "making"}, {"made"}},
      {"stopped", {"stop", "stops", "stopping"}, {}},
      {"tries", {"try", "tried", "trying"}, {}},
      {"children", {"child"}, {}},
      {"big", {"bigger", "biggest"}, {}},
      {"show", {"showed", "shown", "shows", "showing"}, {}},
  };
  for (const FormsCase& c : cases) {
    const std::vector<std::string> forms = forms_->forms_of(c.word);
    for (const std::string& form : c.present) EXPECT_TRUE(holds(forms, form)) << c.word << " -> " << form;
    for (const std::string& form : c.absent) EXPECT_FALSE(holds(forms, form)) << c.word << " -> " << form;
  }
  EXPECT_TRUE(forms_->forms_of("zzyzxq").empty());
  // A preposition: WordNet holds nouns, verbs, adjectives and adverbs only.
  EXPECT_TRUE(forms_->forms_of("of").empty());
}

// Against Debian's German dictionary (hunspell-de-de), as lists and text
// compare words: lower-cased, nouns found under their capital.
TEST(HunspellFormsTest, GermanFormsBothWaysFromTheDictionarysSuffixes) {
  // "gefühl" has to give "gefühle" and the other way round, so suffixes are taken off to reach the
  // stem as well as added to it.
  const HunspellForms german("de");
  const FormsCase cases[] = {
      {"gefühl", {"gefühle", "gefühls", "gefühlen"}, {"gefühl"}},
      {"gefühle", {"gefühl", "gefühlen"}, {}},
      {"haus", {"hauses"}, {"haus-"}},
      {"großes", {"groß", "große", "großen"}, {}},
  };
  for (const FormsCase& c : cases) {
    const std::vector<std::string> forms = german.forms_of(c.word);
    for (const std::string& form : c.present) EXPECT_TRUE(holds(forms, form)) << c.word << " -> " << form;
    for (const std::string& form : c.absent) EXPECT_FALSE(holds(forms, form)) << c.word << " -> " << form;
  }
  EXPECT_TRUE(german.forms_of("xyzzyq").empty());
}

// A dictionary in a folder named in other scripts (on Windows beyond the
// system's code page), as an installation path may be.
TEST(HunspellFormsTest, ADictionaryInAFolderOfAnyName) {
  const test::TempDir dir;
  const std::string folder = dir.file("W\u00f6rter_\u65e5\u672c");
  std::filesystem::create_directory(fs_path(folder));
  // Both files are needed: the .aff file holds the suffix rules that the words in the .dic file
  // refer to.
  for (const char* leaf : {"de_DE.aff", "de_DE.dic"})
    std::filesystem::copy_file(fs_path(HunspellForms::default_folder()) / leaf, fs_path(folder) / leaf);
  const HunspellForms german("de", folder);
  EXPECT_TRUE(holds(german.forms_of("gef\u00fchl"), "gef\u00fchle"));
}

TEST(HunspellFormsTest, LanguageCodesAndAMissingDictionary) {
  // Two or three letters pass, with or without a two-letter country. A file name such as
  // "lemmas.txt" must fail, or it would be taken for a language.
  for (const char* code : {"de", "fr", "pt_BR", "ast"}) EXPECT_TRUE(HunspellForms::language_code(code)) << code;
  for (const char* name : {"d", "german", "de_", "de_DEU", "lemmas.txt", "d1"})
    EXPECT_FALSE(HunspellForms::language_code(name)) << name;
  try {
    // The constructor itself has to throw, so the line after it is reached only when the error is
    // missing. The message must name the package to install.
    HunspellForms missing("zz");
    FAIL() << "a dictionary for zz";
  } catch (const IoError& error) {
    EXPECT_NE(std::string(error.what()).find("hunspell-zz"), std::string::npos) << error.what();
  }
}

TEST(LemmaListTest, BothFormsMixedAndBadLinesNamed) {
  // Two notations: a lemma with an arrow and its forms, or one form, a TAB and its lemma. The two
  // lines for "take" join into one family.
  const LemmaList list({"# my lemmas", "make -> makes, made, making", "", "took\ttake", "taken\ttake",
                        "no arrow or tab", "go -> ", "x -> a b"});
  EXPECT_EQ(list.forms_of("make"), (std::vector<std::string>{"makes", "made", "making"}));
  // The lemma comes first, then the other forms in the order of the line, without the word asked
  // for.
  EXPECT_EQ(list.forms_of("made"), (std::vector<std::string>{"make", "makes", "making"}));
  EXPECT_EQ(list.forms_of("took"), (std::vector<std::string>{"take", "taken"}));
  EXPECT_TRUE(list.forms_of("unknown").empty());
  EXPECT_EQ(list.bad_lines(), (std::vector<size_t>{6, 7, 8}));
}

}  // namespace
}  // namespace brixtel
