/*
 * Checks that a whole-file writer leaves the old file in place until it is closed, and that a read
 * returns only what the file held when reading began.
 */
#include "io/TextFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "FaultPlan.h"
#include "TempDir.h"
#include "io/IoError.h"

namespace brixtel {
namespace {

TEST(WholeFileWriterTest, OldFileStaysUntilTheNewOneIsClosed) {
  test::TempDir dir;
  dir.write("result.txt", "old\r\n");
  {
    TextWriter abandoned(dir.file("result.txt"), TextWriter::Mode::kWhole);
    abandoned.write_line("half");
    EXPECT_EQ(dir.read("result.txt"), "old\r\n");
    EXPECT_TRUE(std::filesystem::exists(partial_name(dir.file("result.txt"))));
  }
  EXPECT_EQ(dir.read("result.txt"), "old\r\n");
  EXPECT_TRUE(dir.hidden().empty());

  TextWriter whole(dir.file("result.txt"), TextWriter::Mode::kWhole);
  whole.write_line("new");
  whole.close();
  EXPECT_EQ(dir.read("result.txt"), "new\r\n");
  EXPECT_TRUE(dir.hidden().empty());
}

TEST(ReadFileTest, FileGrowingWhileReadEndsWhereItEndedAtTheStart) {
  test::TempDir dir;
  const std::string start(100000, 'a');
  dir.write("growing.txt", start);
  // Each read step of the file finds more appended, as a log being written would.
  int appended = 0;
  set_fault_hook([&](FileStep step, const std::string& path) {
    // The limit of 20 bounds the growth to 20 * 65536 bytes, so a reader that chased the moving
    // end would still finish and fail the comparison.
    if (step == FileStep::kRead && path == dir.file("growing.txt") && appended < 20) {
      ++appended;
      std::FILE* f = std::fopen(path.c_str(), "ab");
      std::fputs(std::string(65536, 'b').c_str(), f);
      std::fclose(f);
    }
    return 0;
  });
  const std::string text = read_file(dir.file("growing.txt"));
  // The hook holds references to this test's locals, so it is cleared before they go.
  set_fault_hook({});
  // With nothing appended the next comparison would prove nothing.
  EXPECT_GT(appended, 0);
  EXPECT_EQ(text, start);
}

}  // namespace
}  // namespace brixtel
