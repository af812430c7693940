// `brixtel clean`: the temporary files of ended programs in the folders named
// and in their tables folders are removed and named; those of a program still
// running, and every other file, stay.
#include <gtest/gtest.h>

#include <string>

#include "ChildProgram.h"
#include "CliTest.h"
#include "SystemNames.h"

namespace brixtel {
namespace {

class CleanCommandTest : public test::CliTest {};

TEST_F(CleanCommandTest, RemovesAndNamesWhatEndedProgramsLeft) {
  const std::string ended = std::to_string(test::ended_process_id());
  const std::string running = std::to_string(test::running_process_id());
  dir.write("BaseCollo1.txt", "make a decision\t0\r\n");
  dir.write(".BaseCollo1.txt." + ended + ".a1b2c3d4", "half a list");
  dir.write("r_collo_tables/.summary.tsv." + ended + ".partial", "half a table");
  dir.write(".BaseCollo1.txt." + running + ".a1b2c3d4", "still being written");
  dir.write(".hidden.txt", "the user's own");

  EXPECT_EQ(run({"clean"}), 0) << err.str();
  // The folder named (".") as given, what is in it joined by the system.
  EXPECT_EQ(out.str(), " Removed " + test::joined("./.BaseCollo1.txt.") + ended + ".a1b2c3d4\n" +
                           " Removed 1 file left by ended runs in .\n" + " Removed " +
                           test::joined("./r_collo_tables/.summary.tsv.") + ended + ".partial\n" +
                           " Removed 1 file left by ended runs in " + test::joined("./r_collo_tables") + "\n");
  EXPECT_FALSE(dir.exists(".BaseCollo1.txt." + ended + ".a1b2c3d4"));
  EXPECT_FALSE(dir.exists("r_collo_tables/.summary.tsv." + ended + ".partial"));
  EXPECT_TRUE(dir.exists(".BaseCollo1.txt." + running + ".a1b2c3d4"));
  EXPECT_TRUE(dir.exists(".hidden.txt"));
  EXPECT_TRUE(dir.exists("BaseCollo1.txt"));

  EXPECT_EQ(run({"clean", "."}), 0);
  EXPECT_EQ(out.str(), " Nothing left over in .\n");
  EXPECT_EQ(run({"clean", "missing"}), 1);
  EXPECT_EQ(err.str(), "error: cannot clean missing: not a folder\n");
}

}  // namespace
}  // namespace brixtel
