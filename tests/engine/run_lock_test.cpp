// One run at a time in a work folder: a run, or the duplicate removal that
// writes its outputs there, finds the folder locked by another holder, says
// so and touches nothing; once the lock is free it runs as usual.
#include <gtest/gtest.h>

#include "ProfileBed.h"
#include "io/FolderLock.h"
#include "tools/DuplicateRemoval.h"

namespace brixtel {
namespace {

class RunLockTest : public ::testing::Test {
 protected:
  static std::string refusal(const std::string& folder) {
    return "ERROR Another run is using the folder " + folder + ", cannot run";
  }

  test::ProfileBed bed;
  FolderLock other_run;
};

TEST_F(RunLockTest, ARunInALockedFolderIsRefusedUntilTheLockIsFree) {
  ASSERT_TRUE(other_run.try_lock(bed.dir.file("work/")));
  EXPECT_FALSE(bed.run());
  EXPECT_TRUE(bed.ctx().state.FLAGS.ABORT);
  EXPECT_EQ(bed.host.pane, std::vector<std::string>{refusal(bed.dir.file("work/"))});
  EXPECT_FALSE(bed.dir.exists("result_collo.txt"));
  EXPECT_FALSE(bed.scratch_files_left());

  other_run.release();
  EXPECT_TRUE(bed.run());
  EXPECT_TRUE(bed.dir.exists("result_collo.txt"));
  // The run let go of the lock at its end.
  EXPECT_TRUE(other_run.try_lock(bed.dir.file("work/")));
}

TEST_F(RunLockTest, DuplicateRemovalInALockedFolderWritesNothing) {
  bed.ctx().work_dir = bed.dir.path();
  ASSERT_TRUE(other_run.try_lock(bed.dir.path()));
  CLEANCOLLOCATIONS(bed.ctx());
  EXPECT_TRUE(bed.ctx().state.FLAGS.ABORT);
  EXPECT_EQ(bed.host.pane, std::vector<std::string>{refusal(bed.dir.path())});
  EXPECT_FALSE(bed.dir.exists("BaseCollo_new.txt"));

  other_run.release();
  CLEANCOLLOCATIONS(bed.ctx());
  EXPECT_FALSE(bed.ctx().state.FLAGS.ABORT);
  EXPECT_TRUE(bed.dir.exists("BaseCollo_new.txt"));
}

}  // namespace
}  // namespace brixtel
