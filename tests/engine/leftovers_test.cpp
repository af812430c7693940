// Temporary files left by programs that were killed: which names are the
// program's own (and whose process made them), and their removal by the next
// run in the folder, which says how many it removed and leaves alone those of
// programs still running.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ChildProgram.h"
#include "ProfileBed.h"
#include "io/PathText.h"
#include "io/Processes.h"
#include "io/TempNames.h"

namespace brixtel {
namespace {

TEST(TempNamesTest, OnlyTheProgramsOwnNamesHaveAnOwner) {
  const struct {
    const char* leaf;
    std::optional<int> owner;
  } cases[] = {
      {".BaseCollo1.txt.1234.a1b2c3d4", 1234},
      {".result_collo.txt.77.partial", 77},
      {".brixtel-commit.5.journal", std::nullopt},  // a journal is finished, never removed
      {".BaseCollo1.txt.a1b2c3d4", std::nullopt},    // no process id
      {"BaseCollo1.txt.1234.a1b2c3d4", std::nullopt},  // not hidden
      {".1234.a1b2c3d4", std::nullopt},              // no file's name before it
      {".x.0123.a1b2c3d4", std::nullopt},
      {".x.12.A1B2C3D4", std::nullopt},
      {".x.12.a1b2c3", std::nullopt},
      {".x.1234567890.partial", std::nullopt},  // longer than any process id
  };
  for (const auto& c : cases) EXPECT_EQ(temporary_owner(c.leaf), c.owner) << c.leaf;
  EXPECT_EQ(temporary_owner(path_text(fs_path(partial_name("/a/b.txt")).filename())), current_process_id());
}

TEST(LeftoversTest, NextRunRemovesTheFilesOfEndedProgramsAndSaysHowMany) {
  test::ProfileBed bed;
  bed.ctx().settings.save_tables = true;
  ASSERT_TRUE(bed.run());
  const std::vector<std::string> quiet_log = bed.host.pane;
  const std::string ended = std::to_string(test::ended_process_id());
  const std::string running = std::to_string(test::running_process_id());
  const std::vector<std::string> leftovers = {".BaseCollo1.txt." + ended + ".a1b2c3d4",
                                              ".result_collo.txt." + ended + ".partial",
                                              "work/.tree.dvp." + ended + ".zzzzzzzz",
                                              "result_collo_tables/.types.tsv." + ended + ".0000aaaa"};
  for (const std::string& name : leftovers) bed.dir.write(name, "left over");
  const std::string kept = ".BaseCollo2.txt." + running + ".a1b2c3d4";
  bed.dir.write(kept, "still being written");

  bed.host.pane.clear();
  ASSERT_TRUE(bed.run());
  for (const std::string& name : leftovers) EXPECT_FALSE(bed.dir.exists(name)) << name;
  EXPECT_TRUE(bed.dir.exists(kept));
  const auto logged = [&bed](const std::string& line) {
    return std::find(bed.host.pane.begin(), bed.host.pane.end(), line) != bed.host.pane.end();
  };
  EXPECT_TRUE(logged(" Removed 2 files left by ended runs in " + bed.dir.path()));
  EXPECT_TRUE(logged(" Removed 1 file left by ended runs in " + bed.dir.file("work/")));
  EXPECT_TRUE(logged(" Removed 1 file left by ended runs in " + bed.dir.file("result_collo_tables")));

  // With nothing left over, a run logs as it always did.
  bed.host.pane.clear();
  ASSERT_TRUE(bed.run());
  ASSERT_EQ(bed.host.pane.size(), quiet_log.size());
}

}  // namespace
}  // namespace brixtel
