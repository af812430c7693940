// Entries that can never be found as written: each kind named with its line
// and reason, repeats found across lists, and one log line a list in a run,
// only for a list that has such entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeHost.h"
#include "TempDir.h"
#include "baselists/ListEntryCheck.h"
#include "engine/Engine.h"

namespace brixtel::test {
namespace {

// One entry of each kind, in the order of their lines.
const char* const kList =
    "# every entry below but two can never be found as written\r\n"
    "don't know\r\n"
    "know\r\n"
    "a b c d e f g h i j k\r\n"
    "<b> <i>\r\n"
    "!! ??\r\n"
    "take 2 notes 5\r\n"
    "\r\n"
    "well-known fact\r\n"
    "\twell known fact\t3\r\n"
    "don't know\r\n";

struct Expected {
  int32_t line;
  const char* text;
  const char* reason;  // a part of it
};

void expect_entries(const std::vector<UnfindableEntry>& got, const std::vector<Expected>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(want[i].text);
    EXPECT_EQ(got[i].line, want[i].line);
    EXPECT_EQ(got[i].text, want[i].text);
    EXPECT_NE(got[i].reason.find(want[i].reason), std::string::npos) << got[i].reason;
  }
}

RunSettings settings_of(Dialect dialect) {
  RunSettings settings;
  settings.dialect = dialect;
  return settings;
}

TEST(ListEntryCheck, NamesEveryKindWithItsLineAndReason) {
  TempDir dir;
  dir.write("BaseCollo1.txt", kList);
  const std::vector<ListEntries> lists = check_lists(dir.path(), 1, settings_of(Dialect::k64));
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists[0].error, "");
  // An exact repeat (the last line) is the loader's to report, as it was.
  expect_entries(lists[0].unfindable, {
                                          {3, "know", "fewer than two words"},
                                          {4, "a b c d e f g h i j k", "more than ten words"},
                                          {5, "<b> <i>", "begins with no letter"},
                                          {6, "!! ??", "no word"},
                                          {7, "take 2 notes", "the word \"2\" is dropped"},
                                          {10, "well known fact", "the words of \"well-known fact\" (basecollo1 line 9)"},
                                      });
}

TEST(ListEntryCheck, ReadsEntriesAsTheRunWouldRead) {
  TempDir dir;
  // A sentence mark inside ends every match of the 32-bit tokenizer only;
  // "Ignore '<>'" makes the tags of the 64-bit one separators.
  dir.write("BaseCollo1.txt", "for e.g. instance\r\n");
  dir.write("BaseCollo2.txt", "<b>bold</b> type\r\n");
  dir.write("BaseCollo3.txt", "for e.g. instance\r\n");
  EXPECT_TRUE(check_lists(dir.path(), 1, settings_of(Dialect::k64))[0].unfindable.empty());
  const std::vector<ListEntries> lists = check_lists(dir.path(), 3, settings_of(Dialect::k32));
  expect_entries(lists[0].unfindable, {{1, "for e.g. instance", "a sentence mark inside"}});
  EXPECT_TRUE(lists[1].unfindable.empty());
  // Its own reason, before that of repeating list 1.
  expect_entries(lists[2].unfindable, {{1, "for e.g. instance", "a sentence mark inside"}});
  RunSettings angle = settings_of(Dialect::k64);
  expect_entries(check_lists(dir.path(), 2, angle)[1].unfindable, {{1, "<b>bold</b> type", "begins with no letter"}});
  angle.Ignore_Angle = true;
  EXPECT_TRUE(check_lists(dir.path(), 2, angle)[1].unfindable.empty());
}

TEST(ListEntryCheck, RepeatsAreFoundAcrossListsAndMissingListsNamed) {
  TempDir dir;
  dir.write("BaseCollo1.txt", "state-of-the-art technology\r\n");
  dir.write("BaseCollo3.txt", "state of the art technology\r\n");
  const std::vector<ListEntries> lists = check_lists(dir.path(), 3, settings_of(Dialect::k64));
  ASSERT_EQ(lists.size(), 3u);
  EXPECT_TRUE(lists[0].unfindable.empty());
  EXPECT_NE(lists[1].error.find("does not exist"), std::string::npos);
  expect_entries(lists[2].unfindable, {{1, "state of the art technology", "(basecollo1 line 1)"}});
}

TEST(ListEntryCheck, ARunLogsOneLineForAListWithSuchEntriesOnly) {
  TempDir dir;
  dir.write("BaseCollo1.txt", kList);
  dir.write("BaseCollo2.txt", "make a decision\r\n");
  dir.write("text.txt", "I don't know. Take 2 notes.\r\n");
  FakeHost host;
  Engine engine(host, dir.path(), dir.path());
  RunContext& ctx = engine.context();
  ctx.G_BASEWRDMAX = 2;
  ctx.G_SAVENAME = dir.file("result_collo.txt");
  ctx.settings.dialect = Dialect::k64;
  host.files = {dir.file("text.txt")};
  ASSERT_TRUE(engine.PROCESS_FILESCLICK());
  std::vector<std::string> warnings;
  for (const std::string& line : host.pane)
    if (line.find("can never be found") != std::string::npos) warnings.push_back(line);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0],
            "WARNING Basecollo1.txt: 6 entries can never be found as written: line 3 \"know\", fewer than two "
            "words once split into words: \"know\"; line 4 \"a b c d e f g h i j k\", more than ten words once "
            "split into words (11); line 5 \"<b> <i>\", its first word begins with no letter; and 3 more");
  // The line is part of the log the result file keeps.
  EXPECT_NE(dir.read("result_collo.txt").find(warnings[0]), std::string::npos);
}

}  // namespace
}  // namespace brixtel::test
