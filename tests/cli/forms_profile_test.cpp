// Profiles with inflected forms: which sequences of forms are found, whose
// family they join and with which role, as the types table shows them.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "CliTest.h"

namespace brixtel::cli {
namespace {

// The list number at the start of a row tells which entry won where both lists could claim a
// sequence. An empty list2 still becomes a file, as the run takes in two lists.
struct FormsCase {
  const char* name;
  std::string list1;
  std::string list2;
  std::string text;
  std::vector<std::string> rows;  // list, head, type, role, form_of, frequency of types.tsv
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in FormsCase's namespace;
// without it a failing case would be shown as raw bytes.
void PrintTo(const FormsCase& c, std::ostream* os) { *os << c.name; }

class FormsProfileTest : public test::CliTest, public ::testing::WithParamInterface<FormsCase> {
 protected:
  // The first six columns of types.tsv after the header.
  std::vector<std::string> type_rows() {
    // The path is fixed, so a test has to run profile with --tables and --out essay first, and
    // with --forms, or the form_of column is missing.
    std::istringstream table(dir.read("essay_collo_tables/types.tsv"));
    std::vector<std::string> rows;
    std::string line;
    std::getline(table, line);
    while (std::getline(table, line)) {
      size_t end = 0;
      // Each pass moves end just past the next tab, and end - 1 then cuts off the sixth. For a row
      // starting 1, take care, took care, form, take care, 1, end goes 2, 12, 22, 27, 37, 39, and
      // 38 characters are kept. An empty form_of still counts as a column; a seventh column must
      // follow for the sixth tab to exist.
      for (int column = 0; column < 6; ++column) end = line.find('\t', end) + 1;
      rows.push_back(line.substr(0, end - 1));
    }
    return rows;
  }
};

TEST_P(FormsProfileTest, FormsJoinTheirEntrysFamily) {
  const FormsCase& c = GetParam();
  dir.write("BaseCollo1.txt", c.list1);
  dir.write("BaseCollo2.txt", c.list2);
  dir.write("essay.txt", c.text);
  ASSERT_EQ(run({"profile", "--lists", "2", "--forms", "en", "--tables", "--out", "essay", "essay.txt"}), 0)
      << err.str();
  // The whole table is compared in order, so a sequence not listed must not be found: in the first
  // case makes decisions lacks the article and gets no row.
  EXPECT_EQ(type_rows(), c.rows);
}

// A literal entry wins over a form, even from a later list; between two forms the earlier entry
// wins, so stopped smoke goes to stop smoking in list 1. For a member's form, head names the
// family and form_of the member, as with jotted down note.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormsProfileTest,
    ::testing::Values(
        FormsCase{"IrregularAndRegularVerbs",
                  "make a decision\r\n",
                  "",
                  "She made a decision. He makes decisions. They are making a decision.\n",
                  {"1\tmake a decision\tmade a decision\tform\tmake a decision\t1",
                   "1\tmake a decision\tmaking a decision\tform\tmake a decision\t1"}},
        FormsCase{"FirstAndLastWordBothInflect",
                  "analysis show\r\n",
                  "",
                  "The analyses showed it, and the analysis shows it.\n",
                  {"1\tanalysis show\tanalysis shows\tform\tanalysis show\t1",
                   "1\tanalysis show\tanalyses showed\tform\tanalysis show\t1"}},
        FormsCase{"AWordTheSourceDoesNotKnowMatchesOnlyItself",
                  "zorblat notes\r\n",
                  "",
                  "zorblats notes and zorblat note\n",
                  {"1\tzorblat notes\tzorblat note\tform\tzorblat notes\t1"}},
        FormsCase{"ALiteralEntryBeatsAForm",
                  "make a decision\r\n",
                  "made a decision\r\n",
                  "They made a decision.\n",
                  {"2\tmade a decision\tmade a decision\thead\t\t1"}},
        FormsCase{"AFormOfTwoEntriesGoesToTheFirst",
                  "stop smoking\r\n",
                  "stopping smoke\r\n",
                  "He stopped smoke.\n",
                  {"1\tstop smoking\tstopped smoke\tform\tstop smoking\t1"}},
        FormsCase{"AnEntryThatBeginsAnEarlierOneHasFormsToo",
                  "take care of\r\ntake care\r\n",
                  "",
                  "She took care.\n",
                  {"1\ttake care\ttook care\tform\ttake care\t1"}},
        FormsCase{"MembersFormsJoinTheFamilyOfTheirHeadNamingTheirEntry",
                  "take notes\r\n\ttook notes\r\n\tjot down notes\r\n",
                  "",
                  "She had taken notes and jotted down note.\n",
                  {"1\ttake notes\ttaken notes\tform\ttake notes\t1",
                   "1\ttake notes\tjotted down note\tform\tjot down notes\t1"}}),
    [](const ::testing::TestParamInfo<FormsCase>& row) { return std::string(row.param.name); });

TEST_F(FormsProfileTest, GermanFormsFromTheHunspellDictionary) {
  // The literals are split after \x9F because a hex escape takes in every hex digit that follows,
  // and the e of es or en is one.
  dir.write("BaseCollo1.txt", "ein gro\xC3\x9F" "es Gef\xC3\xBChl\r\n");
  dir.write("BaseCollo2.txt", "");
  dir.write("essay.txt", "Ein gro\xC3\x9F" "es Gef\xC3\xBChl, eines gro\xC3\x9F" "en Gef\xC3\xBChls.\n");
  ASSERT_EQ(run({"profile", "--lists", "1", "--utf8", "--forms", "de", "--tables", "--out", "essay", "essay.txt"}), 0)
      << err.str();
  EXPECT_EQ(type_rows(), (std::vector<std::string>{"1\tein gro\xC3\x9F" "es gef\xC3\xBChl\tein gro\xC3\x9F" "es gef\xC3\xBChl\thead\t\t1",
                                                   "1\tein gro\xC3\x9F" "es gef\xC3\xBChl\teines gro\xC3\x9F" "en gef\xC3\xBChls\tform\tein gro\xC3\x9F" "es gef\xC3\xBChl\t1"}));
}

TEST_F(FormsProfileTest, WithoutFormsTheResultIsUnchangedAndUpdateWritesNoFormLines) {
  dir.write("BaseCollo1.txt", "make a decision\r\n");
  dir.write("essay.txt", "She made a decision and makes a decision.\n");
  ASSERT_EQ(run({"profile", "--lists", "1", "--tables", "--out", "plain", "essay.txt"}), 0);
  EXPECT_EQ(out.str().find("Inflected forms"), std::string::npos);
  // These five headings with their tabs are exactly 30 characters, so the check shows that form_of
  // is left out without --forms.
  EXPECT_EQ(dir.read("plain_collo_tables/types.tsv").substr(0, 30), "list\thead\ttype\trole\tfrequency\t");
  ASSERT_EQ(run({"profile", "--lists", "1", "--forms", "en", "--update", "--out", "essay", "essay.txt"}), 0);
  EXPECT_NE(out.str().find(" Inflected forms (en): "), std::string::npos) << out.str();
  // The family total counts its forms; the head's own count is its own.
  EXPECT_EQ(dir.read("BaseCollo1.txt"), "2\tmake a decision 0\r\n");
  EXPECT_EQ(run({"profile", "--lists", "1", "--forms", "nowhere.txt", "--out", "essay", "essay.txt"}), 1);
}

}  // namespace
}  // namespace brixtel::cli
