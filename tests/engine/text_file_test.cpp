#include "io/TextFile.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace brixtel
