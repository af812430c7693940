// A program killed (as by kill -9) on entry to each rename of a run: the lists
// an update replaces, and the files of a tables folder, are each all new or
// all old once the next command in their folder has started, which says when
// it finished an interrupted replacement; no temporary file of the killed
// program is left. The kill is a child process ending itself through the file
// layer's fault hook just before the rename.
// Not on Windows: each case forks the test process, which Windows cannot;
// EnvContract.ACommitKilledAtAnyRenameEndsAllOldOrAllNew holds the same
// guarantee there, with a child run of the test program.
#ifndef _WIN32
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <map>
#include <set>
#include <cstdio>
#include <string>
#include <vector>

#include "FaultPlan.h"
#include "ProfileBed.h"
#include "tables/TablesFolder.h"

namespace brixtel {
namespace {

namespace fs = std::filesystem;

constexpr int kKilled = 137;

using Snapshot = std::map<std::string, std::string>;

struct CommitCase {
  const char* name;
  bool update;  // else: tables
};

class CommitKillTest : public ::testing::TestWithParam<CommitCase> {
 protected:
  static void set_up(test::ProfileBed& bed, bool update) {
    bed.ctx().settings.Udate_Basewords = update;
    bed.ctx().settings.save_tables = !update;
  }
  // The files the commit replaces, as they are now.
  static Snapshot watched(const test::ProfileBed& bed, bool update) {
    Snapshot files;
    if (update) {
      for (const std::string& list : test::kProfileLists) files[list] = bed.dir.read(list);
    } else {
      for (const std::string& file : tables_files(bed.dir.file("result_collo.txt"), RunSettings{})) {
        const std::string name = fs::path(file).lexically_relative(bed.dir.path()).string();
        files[name] = test::replace_all(bed.dir.read(name), bed.dir.path(), "@ROOT@");  // the files table names the essays
      }
    }
    return files;
  }
  // "old" or "new" for each watched file, or "damaged". The workbook holds
  // the time it was written: any content of it but the old one is new.
  static std::set<std::string> states_of(const Snapshot& now, const Snapshot& old_files, const Snapshot& new_files) {
    std::set<std::string> states;
    for (const auto& [file, text] : now) {
      const bool workbook = file.ends_with(".xlsx");
      states.insert(text == old_files.at(file)                        ? "old"
                    : text == new_files.at(file) || (workbook && !text.empty()) ? "new"
                                                                         : "damaged");
    }
    return states;
  }
  // Every hidden file in the folder and its subfolders.
  static std::vector<std::string> hidden_anywhere(const test::ProfileBed& bed) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(bed.dir.path()))
      if (entry.path().filename().string()[0] == '.') names.push_back(entry.path().string());
    return names;
  }
};

TEST_P(CommitKillTest, EveryRenameKilledLeavesAllOrNoneOnceTheNextRunStarts) {
  const bool update = GetParam().update;
  // A run over one essay first (its tables are the old ones), then the run
  // over all three that is killed.
  const std::vector<std::string> before_inputs = {"essay1.txt"};
  Snapshot old_files, new_files;
  std::vector<test::FaultPoint> renames;
  {
    test::ProfileBed bed;
    set_up(bed, false);
    ASSERT_TRUE(bed.run(before_inputs));
    old_files = watched(bed, update);
    set_up(bed, update);
    test::FaultPlan recorder;
    ASSERT_TRUE(bed.run());
    new_files = watched(bed, update);
    renames = recorder.every(FileStep::kRename);
  }
  ASSERT_NE(old_files, new_files);
  ASSERT_GE(renames.size(), 4u);  // at least the journal and three files
  int completed = 0;
  for (const test::FaultPoint& point : renames) {
    SCOPED_TRACE(point.describe());
    test::ProfileBed bed;
    set_up(bed, false);
    ASSERT_TRUE(bed.run(before_inputs));
    const Snapshot old_here = watched(bed, update);  // the workbook's time is this run's
    set_up(bed, update);
    std::fflush(nullptr);  // the child inherits no unwritten output
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      test::FaultPlan plan(point, [] { ::_exit(kKilled); });
      bed.run();
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), kKilled);

    // The next command: a run that changes nothing, with tables where the
    // killed run wrote them.
    bed.host.pane.clear();
    set_up(bed, false);
    bed.ctx().settings.save_tables = false;
    ASSERT_TRUE(bed.run());
    const std::set<std::string> states = states_of(watched(bed, update), old_here, new_files);
    EXPECT_EQ(states.size(), 1u);
    EXPECT_FALSE(states.contains("damaged"));
    const bool recovered = std::any_of(bed.host.pane.begin(), bed.host.pane.end(), [](const std::string& line) {
      return line.starts_with(" Completed the interrupted replacement of ");
    });
    EXPECT_EQ(recovered, states == std::set<std::string>{"new"});
    completed += recovered ? 1 : 0;
    EXPECT_EQ(hidden_anywhere(bed), std::vector<std::string>{});
  }
  // Each rename after the journal's own leaves a commit to complete.
  EXPECT_GE(completed, 3);
}

// A rename that fails turns the commit back: the files replaced before it
// are put back. Killed while it puts them back, the program leaves the
// journal of a rollback, and the next run finishes that: every list old.
TEST(CommitRollbackTest, KilledWhileTheFailedCommitIsPutBackTheNextRunRollsItBack) {
  test::ProfileBed bed;
  bed.ctx().settings.Udate_Basewords = true;
  std::fflush(nullptr);  // the child inherits no unwritten output
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    int renames_to_list1 = 0;
    set_fault_hook([&renames_to_list1](FileStep step, const std::string& path) {
      if (step != FileStep::kRename) return 0;
      const std::string leaf = fs::path(path).filename().string();
      if (leaf == "BaseCollo2.txt") return EIO;  // the second list cannot be replaced
      if (leaf == "BaseCollo1.txt" && ++renames_to_list1 == 2) ::_exit(kKilled);  // while list 1 goes back
      return 0;
    });
    try {
      bed.run();
    } catch (...) {
    }
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), kKilled);
  EXPECT_EQ(bed.dir.read("BaseCollo1.txt"), test::profile_data("expected/update1_BaseCollo1.txt"));

  bed.ctx().settings.Udate_Basewords = false;
  ASSERT_TRUE(bed.run());
  for (const std::string& list : test::kProfileLists) EXPECT_EQ(bed.dir.read(list), test::profile_data(list)) << list;
  EXPECT_NE(std::find(bed.host.pane.begin(), bed.host.pane.end(),
                      " Rolled back the interrupted replacement of 3 files in " + bed.dir.path()),
            bed.host.pane.end());
  EXPECT_EQ(bed.dir.hidden(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Commits, CommitKillTest,
                         ::testing::Values(CommitCase{"ListsOfAnUpdate", true}, CommitCase{"TablesFolder", false}),
                         [](const ::testing::TestParamInfo<CommitCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace brixtel

#endif  // _WIN32
