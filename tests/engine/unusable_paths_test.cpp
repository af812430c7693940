// Paths that cannot serve their purpose, made so from outside the program: a
// result file in a missing folder or under a regular file, an input that is a
// folder or is deleted after the file list was cleaned, a list that is a
// folder. The run ends with the error's text, or drops the entry, and the
// same engine's next run works.
#include <gtest/gtest.h>

#include <filesystem>

#include "ProfileBed.h"
#include "io/IoError.h"

namespace brixtel {
namespace {

namespace fs = std::filesystem;

// The system's reasons where Windows gives its own: a name under a regular
// file is a missing path there, and a folder opened as a file fails at the
// open.
#ifdef _WIN32
constexpr const char* kUnderAFile = "No such file or directory";
constexpr const char* kFolderRead = "cannot open %: Is a directory";
#else
constexpr const char* kUnderAFile = "Not a directory";
constexpr const char* kFolderRead = "cannot read %: Is a directory";
#endif

// A host that deletes one input file once the file list has been cleaned.
class DeletingHost : public test::FakeHost {
 public:
  void set_file_list(const std::vector<std::string>& lines) override {
    FakeHost::set_file_list(lines);
    if (!victim.empty()) fs::remove(victim);
  }
  std::string victim;
};

class UnusablePathsTest : public ::testing::Test {
 protected:
  // The run's error text; empty when it ended without one.
  std::string failed_run(const std::vector<std::string>& inputs = test::kProfileEssays) {
    try {
      bed.run(inputs);
    } catch (const IoError& e) {
      return e.what();
    }
    return "";
  }
  // The next run of the same engine, into result_collo.txt over essay1.txt.
  void expect_next_run_works() {
    bed.ctx().G_SAVENAME = bed.dir.file("result_collo.txt");
    bed.host.pane.clear();
    ASSERT_TRUE(bed.run({"essay1.txt"}));
    EXPECT_NE(bed.dir.read("result_collo.txt").find(" ...Finished\r\n"), std::string::npos);
    EXPECT_FALSE(bed.scratch_files_left());
  }

  test::ProfileBed bed;
};

TEST_F(UnusablePathsTest, ResultFileInAMissingFolder) {
  bed.ctx().G_SAVENAME = bed.dir.file("missing/result_collo.txt");
  EXPECT_EQ(failed_run(), "cannot create " + bed.dir.file("missing/result_collo.txt") + ": No such file or directory");
  expect_next_run_works();
}

TEST_F(UnusablePathsTest, ResultFileUnderARegularFile) {
  bed.ctx().G_SAVENAME = bed.dir.file("essay1.txt/result_collo.txt");
  EXPECT_EQ(failed_run(), "cannot create " + bed.dir.file("essay1.txt/result_collo.txt") + ": " + kUnderAFile);
  expect_next_run_works();
}

TEST_F(UnusablePathsTest, InputThatIsAFolderIsDroppedByName) {
  fs::create_directory(bed.dir.file("chapter.txt"));
  ASSERT_TRUE(bed.run({"chapter.txt", "essay1.txt"}));
  EXPECT_EQ(bed.host.pane.front(), "ERROR " + bed.dir.file("chapter.txt") + " is not a regular file");
  EXPECT_EQ(bed.host.files, std::vector<std::string>{bed.dir.file("essay1.txt")});
}

TEST_F(UnusablePathsTest, InputDeletedBetweenCleaningAndScanning) {
  DeletingHost host;
  host.victim = bed.dir.file("essay2.txt");
  host.files = {bed.dir.file("essay1.txt"), bed.dir.file("essay2.txt")};
  {
    Engine engine(host, bed.dir.path(), bed.dir.file("work/"));
    engine.context().G_SAVENAME = bed.dir.file("result_collo.txt");
    try {
      engine.PROCESS_FILESCLICK();
      ADD_FAILURE() << "the run went on without its input";
    } catch (const IoError& e) {
      EXPECT_EQ(std::string(e.what()), "cannot open " + host.victim + ": No such file or directory");
    }
    // The first file was scanned; the run stopped before any report.
    EXPECT_EQ(host.pane.back(), " \tNumber of collocations: 9");
    host.victim.clear();
    host.files = {bed.dir.file("essay1.txt")};
    EXPECT_TRUE(engine.PROCESS_FILESCLICK());
    EXPECT_NE(bed.dir.read("result_collo.txt").find(" ...Finished\r\n"), std::string::npos);
  }
  EXPECT_FALSE(bed.scratch_files_left());
}

TEST_F(UnusablePathsTest, ListThatIsAFolder) {
  fs::remove(bed.dir.file("BaseCollo2.txt"));
  fs::create_directory(bed.dir.file("BaseCollo2.txt"));
  // Not a list: the run stops at its check, after the offer to fix the name.
  EXPECT_FALSE(bed.run());
  EXPECT_EQ(bed.host.questions.size(), 1u);
  EXPECT_EQ(bed.host.pane.back(), "ERROR " + bed.dir.file("BaseCollo2.txt") + " not found, cannot run");
  EXPECT_FALSE(bed.dir.exists("result_collo.txt"));
  EXPECT_TRUE(fs::is_directory(bed.dir.file("BaseCollo2.txt")));

  // Told to go ahead, the run fails at reading it.
  bed.host.answers = {true};
  EXPECT_EQ(failed_run(), test::replace_all(kFolderRead, "%", bed.dir.file("BaseCollo2.txt")));

  fs::remove(bed.dir.file("BaseCollo2.txt"));
  fs::copy_file(test::kProfileData / "BaseCollo2.txt", bed.dir.file("BaseCollo2.txt"));
  expect_next_run_works();
}

}  // namespace
}  // namespace brixtel
