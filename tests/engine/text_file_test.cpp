#include "io/TextFile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "FaultPlan.h"
#include "TempDir.h"
#include "io/IoError.h"

namespace brixtel {
namespace {

struct AppendCase {
  const char* name;
  std::string source;
  std::string appended;  // what follows "head\r\n" in the target
};

class AppendFileTest : public ::testing::TestWithParam<AppendCase> {};

TEST_P(AppendFileTest, AppendsTheBytesAndEndsAnOpenLastLine) {
  test::TempDir dir;
  dir.write("source.txt", GetParam().source);
  TextWriter out(dir.file("target.txt"), TextWriter::Mode::kCreate);
  out.write_line("head");
  out.append_file(dir.file("source.txt"));
  out.write("tail");
  out.close();
  EXPECT_EQ(dir.read("target.txt"), "head\r\n" + GetParam().appended + "tail");
}

const std::string kBig = [] {
  std::string lines;
  for (int i = 0; i < 20000; ++i) lines += "line " + std::to_string(i) + "\r\n";
  return lines;
}();

INSTANTIATE_TEST_SUITE_P(Sources, AppendFileTest,
                         ::testing::Values(AppendCase{"Empty", "", ""},
                                           AppendCase{"CrLfLines", "a b\r\n\r\nc\r\n", "a b\r\n\r\nc\r\n"},
                                           AppendCase{"OpenLastLine", "a\r\nb", "a\r\nb\r\n"},
                                           AppendCase{"LoneCrAtTheEnd", "a\r", "a\r\r\n"},
                                           AppendCase{"Big", kBig, kBig}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(AppendFileFailureTest, MissingOrUnreadableSourceAndFailedWriteThrow) {
  test::TempDir dir;
  dir.write("source.txt", "a\r\n");
  TextWriter out(dir.file("target.txt"), TextWriter::Mode::kCreate);
  EXPECT_THROW(out.append_file(dir.file("missing.txt")), IoError);
  {
    test::FaultPlan plan({FileStep::kRead, "source.txt", 1});
    EXPECT_THROW(out.append_file(dir.file("source.txt")), IoError);
  }
  {
    test::FaultPlan plan({FileStep::kWrite, "target.txt", 1});
    EXPECT_THROW(out.append_file(dir.file("source.txt")), IoError);
  }
  out.append_file(dir.file("source.txt"));
  out.close();
  EXPECT_EQ(dir.read("target.txt"), "a\r\n");
}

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
    if (step == FileStep::kRead && path == dir.file("growing.txt") && appended < 20) {
      ++appended;
      std::FILE* f = std::fopen(path.c_str(), "ab");
      std::fputs(std::string(65536, 'b').c_str(), f);
      std::fclose(f);
    }
    return 0;
  });
  const std::string text = read_file(dir.file("growing.txt"));
  set_fault_hook({});
  EXPECT_GT(appended, 0);
  EXPECT_EQ(text, start);
}

}  // namespace
}  // namespace brixtel
