// List entries read the way text is read: an entry whose text the tokenizer
// splits differently from the way it is written ("don't know", "well-known
// fact") is found wherever the text holds it, counted and shown under the
// list's own spelling, in both dialects and with Unicode text.
#include <gtest/gtest.h>

#include <string>

#include "FakeHost.h"
#include "TempDir.h"
#include "engine/Engine.h"

namespace brixtel::test {
namespace {

class EntryRun {
 public:
  EntryRun(const std::string& list, const std::string& text, Dialect dialect, bool unicode = false) {
    dir_.write("BaseCollo1.txt", list);
    dir_.write("text.txt", text);
    RunContext& ctx = engine_.context();
    ctx.G_BASEWRDMAX = 1;
    ctx.G_SAVENAME = dir_.file("result_collo.txt");
    ctx.settings.dialect = dialect;
    ctx.settings.text = TextReading{unicode};
    host_.files = {dir_.file("text.txt")};
  }
  RunSettings& settings() { return engine_.context().settings; }
  bool run() { return engine_.PROCESS_FILESCLICK(); }
  std::string result() const { return dir_.read("result_collo.txt"); }
  std::string list() const { return dir_.read("BaseCollo1.txt"); }

 private:
  TempDir dir_;
  FakeHost host_;
  Engine engine_{host_, dir_.path(), dir_.path()};
};

std::string found_line(int collocations) {
  return " \tNumber of collocations: " + std::to_string(collocations) + "\r\n";
}

// The line of a type found in the types table: its text padded to the text
// column (by characters: the texts here show one column a character), then
// its range and frequency in a single file.
std::string type_line(const std::string& text, int freq) {
  size_t width = 0;
  for (const char c : text) width += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  std::string line = "\r\n" + text + std::string(width < 30 ? 30 - width : 1, ' ');
  const std::string f = std::to_string(freq);
  return line + "\t     1\t" + std::string(6 - f.size(), ' ') + f + "\t" + std::string(6 - f.size(), ' ') + f + "\r\n";
}

struct Case {
  const char* name;
  const char* entry;  // the one line of the list
  const char* text;   // the one input file
  int found;
  bool unicode = false;
  const char* shown = nullptr;  // the spelling in the result, when the list's form differs
};

const Case kCases[] = {
    {"apostrophe", "don't know", "I don't know. Don't know!", 2},
    {"hyphen", "well-known fact", "It is a well-known fact.", 1},
    {"hyphens_inside_words", "state-of-the-art technology", "The state-of-the-art technology here.", 1},
    {"apostrophe_and_hyphen", "one's long-term goal", "Set one's long-term goal.", 1},
    {"digit_inside_a_word", "mp3 player", "An mp3 player.", 1},
    // The number is dropped from the entry as from the text: "take notes".
    {"free_standing_number", "take 2 notes", "We take 2 notes, then take notes.", 2},
    {"split_text_read_alike", "well-known fact", "a well known fact, a well-known fact", 2},
    // The full stop after the last word is no part of the entry.
    {"full_stop_after_the_entry", "make a decision.", "We make a decision today.", 1, false, "make a decision"},
    // Unicode lists are read in their form, where this apostrophe is the ASCII one.
    {"unicode_apostrophe", "don\u2019t know", "I don\u2019t know.", 1, true, "don't know"},
    {"unicode_hyphen", "caf\u00e9-au-lait walls", "Caf\u00e9-au-lait walls.", 1, true},
};

class EntryWordsTest : public ::testing::TestWithParam<std::tuple<Case, Dialect>> {};

TEST_P(EntryWordsTest, FindsTheEntryAndShowsItAsSpelled) {
  const auto& [c, dialect] = GetParam();
  EntryRun run(std::string(c.entry) + "\r\n", std::string(c.text) + "\r\n", dialect, c.unicode);
  ASSERT_TRUE(run.run());
  const std::string result = run.result();
  EXPECT_NE(result.find(found_line(c.found)), std::string::npos) << result;
  EXPECT_NE(result.find(type_line(c.shown ? c.shown : c.entry, c.found)), std::string::npos) << result;
}

INSTANTIATE_TEST_SUITE_P(Entries, EntryWordsTest,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(Dialect::k64, Dialect::k32)),
                         [](const auto& test_row) {
                           return std::string(std::get<0>(test_row.param).name) +
                                  (std::get<1>(test_row.param) == Dialect::k64 ? "_64" : "_32");
                         });

TEST(EntryWords, UpdateWritesEachCountToItsOwnLine) {
  EntryRun run("don't know\t0\r\n\tdidn't know\t1\r\nwell-known fact\r\n", "I don't know. We didn't know it.\r\n",
               Dialect::k64);
  run.settings().Udate_Basewords = true;
  run.settings().keep_backups = false;
  ASSERT_TRUE(run.run());
  EXPECT_EQ(run.list(), "2\tdon't know 1\r\n\t\tdidn't know 2\r\n0\twell-known fact 0\r\n");
}

TEST(EntryWords, TheFirstSpellingOfTheSameWordsCountsTheirHits) {
  // Both lines read "well known fact": the hits are the first one's, and the
  // second is a repeat, as the same text listed twice is.
  EntryRun run("well-known fact\r\nwell known fact\r\n", "a well known fact\r\n", Dialect::k64);
  ASSERT_TRUE(run.run());
  const std::string result = run.result();
  EXPECT_NE(result.find(type_line("well-known fact", 1)), std::string::npos) << result;
  EXPECT_EQ(result.find("\r\nwell known fact "), std::string::npos) << result;
  EXPECT_NE(result.find("The headword well known fact at 2 has already been used in basecollo1"), std::string::npos)
      << result;
}

}  // namespace
}  // namespace brixtel::test
