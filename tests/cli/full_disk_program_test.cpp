// The real `brixtel` program where a folder is full: the workbook's temporary
// files do not go to the system's temporary folder, so a full one does not
// empty the workbook; a full tables folder fails the run before any list is
// replaced; and the error of a full disk says so, not what an earlier,
// harmless call left behind. Each case mounts a small file system in a mount
// namespace of its own, which needs the administrator's rights: without them
// the cases are skipped. A limit on a file's size, which anyone may set,
// stands for a disk that fills and then frees room: the workbook's parts
// could not be written whole, and the run fails.
// Not on Windows: a small file system mounted in a mount namespace is a
// Linux facility.
#ifndef _WIN32
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "TempDir.h"

namespace {

constexpr const char* kList1 = "make a decision\t0\r\n";

// Two words of letters only, different for every n.
std::string words_of(int n) {
  std::string word = "w";
  for (int i = 0; i < 4; ++i, n /= 26) word.push_back(static_cast<char>('a' + n % 26));
  return word + " " + word + "x";
}

// Lists and an essay whose tables and result take some hundred KB.
void write_large_bed(const brixtel::test::TempDir& dir) {
  std::string list;
  std::string essay;
  for (int n = 0; n < 2000; ++n) {
    list += words_of(n) + "\t0\r\n";
    essay += words_of(n) + ".\n";
  }
  dir.write("BaseCollo1.txt", list);
  dir.write("essay.txt", essay);
}

class FullDiskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (::geteuid() != 0 || std::system("unshare -m true 2>/dev/null") != 0)
      GTEST_SKIP() << "mounting a file system needs the administrator's rights";
    dir.write("BaseCollo1.txt", kList1);
    dir.write("BaseCollo2.txt", "take part\r\n");
    dir.write("BaseCollo3.txt", "look up\r\n");
    dir.write("essay.txt", "They make a decision and take part.\n");
  }

  // Runs script with sh in the test's folder, in a mount namespace of its
  // own; its exit status.
  int run_mounted(const std::string& script) {
    dir.write("run.sh", script);
    const int status = std::system(("cd '" + dir.path() + "' && unshare -m sh run.sh").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Mounts a file system of size bytes at the folder full.
  static std::string mount_full(const char* size) {
    return std::string("mkdir -p full && mount -t tmpfs -o size=") + size + " tmpfs full || exit 99\n";
  }

  brixtel::test::TempDir dir;
};

TEST_F(FullDiskTest, AFullTemporaryFolderLeavesTheWorkbookWhole) {
  // The folder is seen at /mnt while /tmp, where it and the program may be,
  // is covered: the program is copied into the folder first.
  const int status = run_mounted(
      "mount --bind . /mnt && cd /mnt || exit 99\n"
      "cp '" BRIXTEL_PROGRAM "' ./brixtel || exit 99\n"
      "mount -t tmpfs -o size=8k tmpfs /tmp || exit 99\n"
      "head -c 8192 /dev/zero >/tmp/fill 2>/dev/null\n"
      "exec ./brixtel profile --out r --tables --workbook essay.txt >stdout.txt 2>stderr.txt\n");
  ASSERT_EQ(status, 0) << dir.read("stderr.txt");
  const std::string check = "python3 -c 'import sys, zipfile; sys.exit(any(m.file_size == 0 for m in "
                            "zipfile.ZipFile(sys.argv[1]).infolist()))' '" +
                            dir.file("r_collo_tables/tables.xlsx") + "'";
  EXPECT_EQ(std::system(check.c_str()), 0) << "a member of the workbook is empty";
}

TEST_F(FullDiskTest, AFullTablesFolderFailsTheRunBeforeAListIsReplaced) {
  write_large_bed(dir);
  const std::string list = dir.read("BaseCollo1.txt");
  const int status = run_mounted(mount_full("64k") + "exec '" BRIXTEL_PROGRAM
                                 "' profile --update --out r --tables=full --workbook essay.txt "
                                 ">stdout.txt 2>stderr.txt\n");
  EXPECT_EQ(status, 1);
  EXPECT_NE(dir.read("stderr.txt").find("No space left on device"), std::string::npos) << dir.read("stderr.txt");
  EXPECT_EQ(dir.read("BaseCollo1.txt"), list);
  EXPECT_FALSE(dir.exists("BaseCollo1-backup.txt"));
}

TEST_F(FullDiskTest, TheErrorOfAFullDiskNamesIt) {
  write_large_bed(dir);
  const int status = run_mounted(mount_full("64k") + "exec '" BRIXTEL_PROGRAM
                                 "' profile --out full/r essay.txt >stdout.txt 2>stderr.txt\n");
  EXPECT_EQ(status, 1);
  EXPECT_NE(dir.read("stderr.txt").find("error: cannot write full/r_collo.txt: No space left on device\n"),
            std::string::npos)
      << dir.read("stderr.txt");
}

TEST(FileSizeLimitTest, AWorkbookWhoseSheetCouldNotBeWrittenWholeFailsTheRunBeforeAListIsReplaced) {
  // 400 KB: more than the result, the tables and the workbook take, less
  // than the library's temporary file of the types' sheet.
  brixtel::test::TempDir dir;
  write_large_bed(dir);
  dir.write("BaseCollo2.txt", "take part\r\n");
  dir.write("BaseCollo3.txt", "look up\r\n");
  const std::string list = dir.read("BaseCollo1.txt");
  dir.write("run.sh", "trap '' XFSZ\nulimit -f 800\nexec '" BRIXTEL_PROGRAM
                      "' profile --update --out r --tables --workbook essay.txt >stdout.txt 2>stderr.txt\n");
  const int status = std::system(("cd '" + dir.path() + "' && sh run.sh").c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(dir.read("stderr.txt").find("error: cannot write r_collo_tables/tables.xlsx: its part xl/worksheets/sheet"),
            std::string::npos)
      << dir.read("stderr.txt");
  EXPECT_EQ(dir.read("BaseCollo1.txt"), list);
  EXPECT_FALSE(dir.exists("r_collo_tables"));
  EXPECT_TRUE(dir.hidden().empty());
}

}  // namespace

#endif  // _WIN32
