// The --utf8 and --encoding options of profile and of the list commands:
// UTF-8 kept whole in the lists they write, letters of every script taken as
// letters, UTF-16 lists read, and wrong values refused.
#include <gtest/gtest.h>

#include <string>

#include "ChildProgram.h"
#include "CliTest.h"

namespace brixtel::cli {
namespace {

class UnicodeCommandsTest : public test::CliTest {};

const std::string kCafe = "caf\u00e9 au lait";

TEST_F(UnicodeCommandsTest, ProfileUpdateKeepsTheListInUtf8) {
  dir.write("BaseCollo1.txt", "Caf\u00e9 au lait\r\n\tcaf\u00e9s au lait\r\n");
  dir.write("text.txt", "Deux CAF\u00c9S AU LAIT et un caf\u00e9 au lait.\r\n");
  EXPECT_EQ(run({"profile", "--utf8", "--lists", "1", "--update", "--out", "result", "text.txt"}), 0) << err.str();
  EXPECT_EQ(dir.read("BaseCollo1.txt"), "2\tCaf\u00e9 au lait 1\r\n\t\tcaf\u00e9s au lait 1\r\n");
  EXPECT_NE(dir.read("result_collo.txt").find(" \tNumber of collocations: 2\r\n"), std::string::npos);
}

// Files named in every script, as users name them (on Windows beyond the
// system's code page): an input folder and the text in it, a lemma list, the
// result with its tables and workbook, and the tables folder `clean` tidies.
TEST_F(UnicodeCommandsTest, NamesOfAnyScriptReachEveryFile) {
  const std::string corpus = "\u65e5\u672c_corpus";
  const std::string essay = corpus + "/r\u00e9sum\u00e9_\u65e5\u672c.txt";
  const std::string result = "r\u00e9sum\u00e9_\u65e5\u672c";
  dir.write("BaseCollo1.txt", "make a decision\r\n");
  dir.write(essay, "She made a decision.\n");
  dir.write("formen_\u65e5\u672c.txt", "make -> made\n");
  ASSERT_EQ(run({"profile", "--lists", "1", "--forms", "formen_\u65e5\u672c.txt", "--tables", "--workbook", "--out",
                 result, corpus}),
            0)
      << err.str();
  const std::string text = dir.read(result + "_collo.txt");
  EXPECT_NE(text.find(" Input File Name: " + essay + "\r\n"), std::string::npos) << text;
  EXPECT_NE(text.find(" \tNumber of collocations: 1\r\n"), std::string::npos) << text;
  EXPECT_NE(dir.read(result + "_collo_tables/types.tsv").find("\tmade a decision\t"), std::string::npos);
  EXPECT_TRUE(dir.exists(result + "_collo_tables/tables.xlsx"));

  const std::string left = corpus + "/x_collo_tables/.types.tsv." + std::to_string(test::ended_process_id()) + ".partial";
  dir.write(left, "half a table");
  EXPECT_EQ(run({"clean", corpus}), 0) << err.str();
  EXPECT_FALSE(dir.exists(left)) << out.str();
}

TEST_F(UnicodeCommandsTest, DedupeReadsUtf16Lists) {
  // "café 1" twice, UTF-16 little-endian with its mark.
  const std::string line("c\0a\0f\0\xE9\0 \0001\0\r\0\n\0", 16);
  dir.write("BaseCollo1.txt", "\xFF\xFE" + line + line);
  EXPECT_EQ(run({"dedupe", "--utf8", "--lists", "1"}), 0) << err.str();
  EXPECT_EQ(dir.read("BaseCollo_new.txt"), "0\tcaf\u00e9 1\r\n");
  EXPECT_EQ(dir.read("BaseCollo_dup.txt"), "0\tcaf\u00e9 1\r\n");
}

TEST_F(UnicodeCommandsTest, MoveFindsUserListHeadsOfAnyScript) {
  dir.write("BaseCollo1.txt", "\u00e9t\u00e9 chaud 0\n\tl'\u00e9t\u00e9 chaud 0\nzum wohl 0\n");
  dir.write("heads.txt", "\u00c9T\u00c9 CHAUD\n");
  EXPECT_EQ(run({"move", "--utf8", "--lists", "1", "--from", "heads"}), 0) << err.str();
  EXPECT_EQ(dir.read("basecollo_user.txt"), "0\t\u00e9t\u00e9 chaud 0\r\n\t\tl'\u00e9t\u00e9 chaud 0\r\n");
}

TEST_F(UnicodeCommandsTest, HeadsCutsLongLinesBetweenCharacters) {
  std::string long_head;
  for (int i = 0; i < 130; ++i) long_head += "\u00e9";  // two bytes each
  dir.write("list.txt", long_head + " 5\n\u00c9t\u00e9 chaud 3\n");
  EXPECT_EQ(run({"heads", "--utf8", "--from", "list", "--to", "top"}), 0) << err.str();
  // 255 bytes: 127 whole letters and the space before the (lost) count.
  EXPECT_EQ(dir.read("top.txt"), long_head.substr(0, 254) + " \r\n\u00e9t\u00e9 chaud 3\r\n");
}

TEST_F(UnicodeCommandsTest, WrongEncodingIsRefused) {
  for (const char* command : {"profile", "dedupe", "move", "heads"}) {
    EXPECT_EQ(run({command, "--encoding", "latin-1", "text.txt"}), 2) << command;
    EXPECT_NE(err.str().find("--encoding takes utf-8, utf-16, windows-1252 or auto"), std::string::npos) << command;
  }
}

}  // namespace
}  // namespace brixtel::cli
