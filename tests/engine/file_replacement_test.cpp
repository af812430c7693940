// Replacing files whole: all of a set or none, links followed, mode kept,
// one backup generation, and no temporary file left behind.
#include "io/FileReplacement.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FaultPlan.h"
#include "TempDir.h"
#include "io/IoError.h"

namespace brixtel {
namespace {

namespace fs = std::filesystem;

// Replaces files in a temporary folder through ReplacementSet and checks what is left: contents,
// backups, hidden names and, where the platform has them, links and modes. Most tests go through
// replace(), which puts the new texts into one set and commits them together. For a failure, a
// FaultPlan lives in an inner block around the call, so that it is gone before the folder is
// checked.
class FileReplacementTest : public ::testing::Test {
 protected:
  // Replaces the named files of the folder by "new <name>" lines.
  void replace(const std::vector<std::string>& names, bool backup) {
    ReplacementSet set;
    // write_line ends the line with CRLF, while the old texts are written with a bare line feed,
    // so the two are easy to tell apart in the checks.
    for (const std::string& name : names) set.add(dir.file(name)).out().write_line("new " + name);
    set.commit(backup);
  }

  // Entries of the folder whose name starts with ".", the temporary files.
  std::vector<std::string> hidden() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir.path()))
      if (entry.path().filename().string()[0] == '.') names.push_back(entry.path().filename().string());
    return names;
  }

  mode_t mode_of(const std::string& name) const {
    struct stat info {};
    EXPECT_EQ(::stat(dir.file(name).c_str(), &info), 0);
    // The mask drops the file type and keeps the permission and special bits: 0100640 becomes
    // 0640.
    return info.st_mode & 07777;
  }

  test::TempDir dir;
};

TEST_F(FileReplacementTest, ReplacesWholeAndKeepsOneBackup) {
  dir.write("list.txt", "first\n");
  replace({"list.txt", "fresh.txt"}, true);
  EXPECT_EQ(dir.read("list.txt"), "new list.txt\r\n");
  EXPECT_EQ(dir.read("list-backup.txt"), "first\n");
  EXPECT_EQ(dir.read("fresh.txt"), "new fresh.txt\r\n");
  EXPECT_FALSE(dir.exists("fresh-backup.txt"));  // there was nothing to keep
  replace({"list.txt"}, true);
  EXPECT_EQ(dir.read("list-backup.txt"), "new list.txt\r\n");  // one generation
  dir.write("other.txt", "old\n");
  replace({"other.txt"}, false);
  EXPECT_FALSE(dir.exists("other-backup.txt"));
  EXPECT_EQ(hidden(), std::vector<std::string>{});
}

TEST_F(FileReplacementTest, AFileThatCannotBeReplacedPutsTheOthersBack) {
  dir.write("one.txt", "one\n");
  dir.write("two.txt", "two\n");
  dir.write("three.txt", "three\n");
  {
    // The first rename for three.txt fails. The set also has files before and after it, so both
    // kinds must end as they were.
    test::FaultPlan plan({FileStep::kRename, "three.txt", 1});
    try {
      replace({"one.txt", "two.txt", "three.txt", "four.txt"}, true);
      // Without this a commit that threw nothing would pass over the checks in the catch block
      // unnoticed.
      ADD_FAILURE() << "replaced";
    } catch (const IoError& e) {
      EXPECT_EQ(e.path(), dir.file("three.txt"));
      EXPECT_NE(std::string(e.what()).find("put back"), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(dir.read("one.txt"), "one\n");
  EXPECT_EQ(dir.read("two.txt"), "two\n");
  EXPECT_EQ(dir.read("three.txt"), "three\n");
  // This file did not exist before, so putting things back means that it must not exist now.
  EXPECT_FALSE(dir.exists("four.txt"));
  EXPECT_EQ(hidden(), std::vector<std::string>{});
}

TEST_F(FileReplacementTest, AFailedWriteOrDiscardLeavesTheFileAndNoTemporary) {
  dir.write("list.txt", "old\n");
  {
    ReplacementSet set;
    set.add(dir.file("list.txt")).out().write_line("half");
    set.discard();
  }
  {
    // Here the set's destructor has to do what discard() does above.
    ReplacementSet set;
    set.add(dir.file("list.txt")).out().write_line("half");
  }  // never committed
  {
    // The star stands for the random ending of the temporary name, and 3 picks the third write to
    // that file.
    test::FaultPlan plan({FileStep::kWrite, ".list.txt.*", 3});  // the content on its way to disk
    EXPECT_THROW(replace({"list.txt"}, true), IoError);
  }
  EXPECT_EQ(dir.read("list.txt"), "old\n");
  EXPECT_EQ(hidden(), std::vector<std::string>{});
}

TEST_F(FileReplacementTest, ALinkStaysALinkAndTheModeStays) {
  if (!test::kLinksAndModes) GTEST_SKIP() << "no symbolic links or file modes on Windows";
  dir.write("shared/common.txt", "old\n");
  ASSERT_EQ(::chmod(dir.file("shared/common.txt").c_str(), 0640), 0);
  fs::create_directory(dir.file("lists"));
  // A relative link target is resolved from the folder of the link, lists, and not from the
  // working directory.
  fs::create_symlink("../shared/common.txt", dir.file("lists/list.txt"));
  replace({"lists/list.txt"}, true);
  EXPECT_TRUE(fs::is_symlink(dir.file("lists/list.txt")));
  EXPECT_EQ(dir.read("shared/common.txt"), "new lists/list.txt\r\n");
  EXPECT_EQ(mode_of("shared/common.txt"), 0640u);
  // The backup lies beside the file itself.
  EXPECT_EQ(dir.read("shared/common-backup.txt"), "old\n");
  EXPECT_EQ(mode_of("shared/common-backup.txt"), 0640u);
}

TEST(BackupNameTest, PutsBackupBeforeTheExtension) {
  EXPECT_EQ(backup_name("/l/BaseCollo1.txt"), "/l/BaseCollo1-backup.txt");
  // With no extension the suffix goes at the end of the name.
  EXPECT_EQ(backup_name("/l/notes"), "/l/notes-backup");
}

}  // namespace
}  // namespace brixtel
