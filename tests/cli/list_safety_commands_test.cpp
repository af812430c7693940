// The commands that rewrite lists leave each list as it was or as it should
// be: a list that cannot be replaced fails the command with every list put
// back, backups are kept under a name no list lookup takes, links and modes
// stay, a head list is never its own source, a move can be looked at first,
// a folder whose lists another command is changing is refused, and a signal
// stops a list command with nothing changed.
#include <gtest/gtest.h>
#include <sys/stat.h>

#ifndef _WIN32
#include <signal.h>
#endif

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "CliTest.h"
#include "FaultPlan.h"
#include "io/FolderLock.h"

namespace brixtel::cli {
namespace {

namespace fs = std::filesystem;

class ListSafetyCommandsTest : public test::CliTest {
 protected:
  void SetUp() override {
    CliTest::SetUp();
    dir.write("BaseCollo1.txt", "make a decision\t0\r\n");
    dir.write("BaseCollo2.txt", "take part\r\n");
    dir.write("BaseCollo3.txt", "look up\r\n");
    dir.write("essay.txt", "They make a decision and take part.\n");
  }

  std::string list(int n) const { return dir.read("BaseCollo" + std::to_string(n) + ".txt"); }
};

TEST_F(ListSafetyCommandsTest, AListThatCannotBeReplacedFailsTheUpdateAndTheOthersStay) {
  {
    test::FaultPlan plan({FileStep::kRename, "BaseCollo3.txt", 1});
    EXPECT_EQ(run({"profile", "--update", "--out", "r", "essay.txt"}), 1);
  }
  EXPECT_NE(err.str().find("cannot replace " + dir.path() + "BaseCollo3.txt"), std::string::npos) << err.str();
  EXPECT_NE(out.str().find("ERROR Couldn't update the lists: cannot replace"), std::string::npos) << out.str();
  EXPECT_EQ(list(1), "make a decision\t0\r\n");
  EXPECT_EQ(list(2), "take part\r\n");
  EXPECT_EQ(list(3), "look up\r\n");
  // The result file was complete before the lists were touched.
  EXPECT_NE(dir.read("r_collo.txt").find("...Finished"), std::string::npos);
}

TEST_F(ListSafetyCommandsTest, UpdatesKeepOneBackupThatNoListLookupTakes) {
  EXPECT_EQ(run({"profile", "--update", "--out", "r", "essay.txt"}), 0);
  EXPECT_EQ(dir.read("BaseCollo1-backup.txt"), "make a decision\t0\r\n");
  EXPECT_EQ(run({"profile", "--update", "--out", "r", "essay.txt"}), 0);
  EXPECT_EQ(list(1), "2\tmake a decision 2\r\n");
  EXPECT_EQ(dir.read("BaseCollo1-backup.txt"), "1\tmake a decision 1\r\n");

  fs::remove(dir.file("BaseCollo2-backup.txt"));
  EXPECT_EQ(run({"profile", "--update", "--no-backup", "--out", "r", "essay.txt"}), 0);
  EXPECT_FALSE(dir.exists("BaseCollo2-backup.txt"));

  // A missing list is not looked for among the backups, nor offered from them.
  fs::remove(dir.file("BaseCollo1.txt"));
  EXPECT_EQ(run({"profile", "--rename-misnamed", "--out", "r", "essay.txt"}), 1);
  EXPECT_NE(err.str().find("BaseCollo1.txt not found"), std::string::npos) << err.str();
  EXPECT_TRUE(dir.exists("BaseCollo1-backup.txt"));
}

TEST_F(ListSafetyCommandsTest, UpdateAndMoveKeepALinkedListsLinkAndMode) {
  if (!test::kLinksAndModes) GTEST_SKIP() << "no symbolic links or file modes on Windows";
  dir.write("shared/common.txt", "look up 5\r\n");
  ASSERT_EQ(::chmod(dir.file("shared/common.txt").c_str(), 0600), 0);
  fs::remove(dir.file("BaseCollo3.txt"));
  fs::create_symlink("shared/common.txt", dir.file("BaseCollo3.txt"));
  EXPECT_EQ(run({"profile", "--update", "--out", "r", "essay.txt"}), 0) << err.str();
  EXPECT_EQ(run({"move", "--op", "eq", "--num", "99"}), 0) << err.str();
  EXPECT_TRUE(fs::is_symlink(dir.file("BaseCollo3.txt")));
  EXPECT_EQ(dir.read("shared/common.txt"), "0\tlook up 5\r\n\r\n");
  struct stat info {};
  ASSERT_EQ(::stat(dir.file("shared/common.txt").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600u);
}

TEST_F(ListSafetyCommandsTest, HeadListIsNeverItsOwnSourceAndIsWrittenWhole) {
  if (!test::kLinksAndModes) GTEST_SKIP() << "no symbolic links or file modes on Windows";
  EXPECT_EQ(run({"heads", "--from", "BaseCollo2", "--to", "basecollo2"}), 1);
  EXPECT_NE(err.str().find("is the list"), std::string::npos) << err.str();
  fs::create_symlink("BaseCollo2.txt", dir.file("alias.txt"));
  EXPECT_EQ(run({"heads", "--from", "BaseCollo2", "--to", "alias"}), 1);
  EXPECT_EQ(list(2), "take part\r\n");

  // Old content first, with its torn last line ended.
  dir.write("headCollo.txt", "have fun 1");
  EXPECT_EQ(run({"heads", "--from", "BaseCollo2"}), 0);
  EXPECT_EQ(dir.read("headCollo.txt"), "have fun 1\r\ntake part \r\n");
}

TEST_F(ListSafetyCommandsTest, MoveDryRunShowsTheFiguresAndChangesNothing) {
  dir.write("BaseCollo2.txt", "take part 0\n\ttook part 0\nhave fun 2\n");
  EXPECT_EQ(run({"move", "--dry-run"}), 0);
  EXPECT_EQ(out.str(),
            " Would write 1 families out of 1 of file BaseCollo1.txt and remove 1 from it\n \n"
            " Would write 1 families out of 2 of file BaseCollo2.txt and remove 1 from it\n \n"
            " Would write 1 families out of 1 of file BaseCollo3.txt and remove 1 from it\n \n");
  EXPECT_EQ(run({"move", "--dry-run", "--copy"}), 0);
  EXPECT_NE(out.str().find(" Would write 1 families out of 2 of file BaseCollo2.txt and remove 0 from it\n"),
            std::string::npos)
      << out.str();
  EXPECT_EQ(list(2), "take part 0\n\ttook part 0\nhave fun 2\n");
  EXPECT_FALSE(dir.exists("basecollo_user.txt"));
  EXPECT_FALSE(dir.exists("BaseCollo2-backup.txt"));
}

TEST_F(ListSafetyCommandsTest, CommandsThatChangeListsAreRefusedWhileTheirFolderIsHeld) {
  fs::create_directory(dir.file("work"));
  FolderLock other;
  ASSERT_TRUE(other.try_lock(dir.path()));
  const std::string refusal = "Another command is changing the lists in the folder " + dir.path() + ", cannot run";
  EXPECT_EQ(run({"move", "--root", dir.path()}), 1);
  EXPECT_NE(err.str().find(refusal), std::string::npos) << err.str();
  EXPECT_EQ(run({"heads", "--root", dir.path(), "--from", "BaseCollo2"}), 1);
  EXPECT_NE(err.str().find(refusal), std::string::npos) << err.str();
  EXPECT_FALSE(dir.exists("basecollo_user.txt"));
  EXPECT_FALSE(dir.exists("headCollo.txt"));
  EXPECT_EQ(list(2), "take part\r\n");
}

// Not on Windows: POSIX signals sent to this process; Windows stops a run on
// console events instead.
#ifndef _WIN32
// Sends the signal to this process, as kill(1) would, and waits until the
// command has taken it. SIGPIPE goes to the writing thread, whose handler
// takes it at once; the others wait for the command's listener.
void send_signal(int signal_number) {
  if (signal_number == SIGPIPE) {
    ASSERT_EQ(::raise(SIGPIPE), 0);
    return;
  }
  ASSERT_EQ(::kill(::getpid(), signal_number), 0);
  sigset_t pending;
  for (int wait = 0; wait < 5000; ++wait) {
    ASSERT_EQ(::sigpending(&pending), 0);
    if (!sigismember(&pending, signal_number)) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // From the listener's read to its request.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

TEST_F(ListSafetyCommandsTest, ASignalStopsAListCommandWithNothingChanged) {
  struct Command {
    std::vector<std::string> args;
    const char* output;
  };
  const Command commands[] = {{{"move"}, "basecollo_user.txt"},
                              {{"heads", "--from", "BaseCollo2"}, "headCollo.txt"},
                              {{"dedupe"}, "BaseCollo_new.txt"}};
  for (const Command& command : commands) {
    for (const int signal_number : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
      SCOPED_TRACE(command.args.front() + " " + std::to_string(signal_number));
      {
        // The signal comes while the command reads the lists.
        test::FaultPlan plan({FileStep::kOpen, "BaseCollo2.txt", 1}, [signal_number] { send_signal(signal_number); });
        EXPECT_EQ(run(command.args), 128 + signal_number) << err.str();
      }
      EXPECT_GE(out.str().size(), 10u);
      EXPECT_EQ(out.str().substr(out.str().size() - 10), " Stopped.\n") << out.str();
      EXPECT_EQ(list(1), "make a decision\t0\r\n");
      EXPECT_EQ(list(2), "take part\r\n");
      EXPECT_EQ(list(3), "look up\r\n");
      EXPECT_FALSE(dir.exists(command.output));
      for (const auto& entry : fs::directory_iterator(dir.path()))
        EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();
    }
  }
}

#endif  // _WIN32

}  // namespace
}  // namespace brixtel::cli
