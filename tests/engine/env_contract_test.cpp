// What every implementation of the system seam must do, one suite run
// against each implementation this build has (POSIX on Linux, Windows under
// Windows or Wine), each case also under a name beyond ASCII. A kill in the
// middle of a commit is played by a child run of this very test program that
// ends itself at a chosen rename.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ChildProgram.h"
#include "TempDir.h"
#include "io/CommitJournal.h"
#include "io/Env.h"
#include "io/FaultHook.h"
#include "io/FileIdentity.h"
#include "io/FileReplacement.h"
#include "io/IoError.h"
#include "io/PathText.h"
#include "io/TempNames.h"
#include "io/TextFile.h"

namespace brixtel {
namespace {

namespace fs = std::filesystem;

// Runs the test bodies once for each Case that cases() returns, calling the system seam through
// the case's env and building names from its leaf inside a temporary folder. put() writes files
// through the seam; read_file, entries() and std::filesystem then look at what came of it. Two
// tests start this program again through test::run_child, hand it names in environment variables,
// and judge it by its exit code and by what it left in the folder. The bodies for those child runs
// stand last, and their DISABLED_ prefix keeps them out of an ordinary run.
struct Case {
  Env* env;
  const char* names;  // what the case's names are made of
  std::string leaf;   // the name the files of the case are made from
};

// The test framework takes only letters, digits and underscores in a parameter name, and each must
// be unique. So the short word in names is used here and not the leaf, which has a dot and may
// have bytes beyond ASCII.
std::string case_name(const testing::TestParamInfo<Case>& info) {
  return std::string(info.param.env->name()) + "_" + info.param.names;
}

std::vector<Case> cases() {
  // Both cases use the same Env, so a failure in only one of them points at the handling of names.
  // The second leaf is spelled as UTF-8 bytes, which keeps it independent of the encoding the
  // compiler assumes for the source.
  return {{&Env::system(), "ascii", "notes.txt"},
          {&Env::system(), "beyond_ascii", "r\xc3\xa9sum\xc3\xa9_\xe6\x97\xa5\xe6\x9c\xac.txt"}};
}

class EnvContract : public testing::TestWithParam<Case> {
 protected:
  Env& env() { return *GetParam().env; }
  // The prefix goes in front of the leaf, so file("a-") ends in "a-notes.txt" in the ASCII case
  // and keeps its extension. No separator is added: the folder's path has to end in one.
  std::string file(const std::string& prefix = "") const { return dir_.path() + prefix + GetParam().leaf; }

  // Writes bytes under name through the seam.
  void put(const std::string& name, const std::string& bytes) {
    // Binary mode keeps line ends as given on Windows too. A failed ASSERT here leaves only put(),
    // not the test that called it.
    std::FILE* out = env().open(name, "wb");
    ASSERT_NE(out, nullptr) << name;
    ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), out), bytes.size());
    ASSERT_TRUE(env().sync(out));
    ASSERT_EQ(std::fclose(out), 0);
  }
  std::vector<std::string> entries() const {
    std::vector<std::string> names;
    // Names are turned back into UTF-8 text so that they compare equal to the leaf on either
    // platform.
    for (const auto& entry : fs::directory_iterator(fs_path(dir_.path()))) names.push_back(path_text(entry.path().filename()));
    // A directory iterator gives its entries in no fixed order, so they are sorted before a test
    // compares them with a list.
    std::sort(names.begin(), names.end());
    return names;
  }

  test::TempDir dir_;
};

TEST_P(EnvContract, FilesAreWrittenAndReadByTheirUtf8Names) {
  // One CRLF inside and no line end at the close: a translated or added line end would show in the
  // comparison.
  put(file(), "one\r\ntwo");
  EXPECT_EQ(read_file(file()), "one\r\ntwo");
  EXPECT_EQ(entries(), std::vector<std::string>{GetParam().leaf});

  // An empty reason means the file can be read; a missing file must give some text.
  EXPECT_EQ(env().unreadable_reason(file()), "");
  EXPECT_NE(env().unreadable_reason(file("missing-")), "");
  EXPECT_EQ(env().open(file("missing-"), "rb"), nullptr);

  EXPECT_TRUE(env().create_new(file("new-")));
  EXPECT_FALSE(env().create_new(file("new-")));
  // errno is looked at straight after the refused call, before another call can change it.
  EXPECT_EQ(errno, EEXIST);
}

TEST_P(EnvContract, ReplaceTakesThePlaceOfTheOldFileInOneStep) {
  put(file(), "old");
  put(file("fresh-"), "new");
  // replace() gives back something that tests true on an error, so false is success here.
  ASSERT_FALSE(env().replace(file("fresh-"), file()));
  EXPECT_EQ(read_file(file()), "new");
  // Only the target's name is left: the fresh file was moved, not copied.
  EXPECT_EQ(entries(), std::vector<std::string>{GetParam().leaf});

  put(file("fresh-"), "first");  // a name not taken yet
  ASSERT_FALSE(env().replace(file("fresh-"), file("other-")));
  EXPECT_EQ(read_file(file("other-")), "first");

  // A missing source must be reported and must leave the target's content alone.
  EXPECT_TRUE(env().replace(file("missing-"), file()));
  EXPECT_EQ(read_file(file()), "new");
}

TEST_P(EnvContract, ReplacementSetsReplaceEveryFileAndLeaveNothingBeside) {
  put(file("a-"), "old a");
  ReplacementSet set;
  set.add(file("a-")).out().write("new a");
  set.add(file("b-")).out().write("new b");
  set.commit(true);
  EXPECT_EQ(read_file(file("a-")), "new a");
  EXPECT_EQ(read_file(file("b-")), "new b");
  EXPECT_EQ(read_file(backup_name(file("a-"))), "old a");
  // The three entries are the two files and the backup of the first. The second file did not exist
  // before, so it has no backup.
  EXPECT_EQ(entries().size(), 3u);  // no temporary file, no journal
}

TEST_P(EnvContract, AFolderLockIsHeldUntilReleasedAndLeavesNoFile) {
  const std::string folder = file("folder-");
  fs::create_directory(fs_path(folder));
  std::unique_ptr<HeldLock> first = env().try_lock_folder(folder);
  ASSERT_NE(first, nullptr);
  // Null means that the folder is already held, which is an ordinary answer and not an error.
  EXPECT_EQ(env().try_lock_folder(folder), nullptr);  // a second holder, even in this process
  first.reset();
  std::unique_ptr<HeldLock> again = env().try_lock_folder(folder);
  EXPECT_NE(again, nullptr);
  // The lock is let go before the folder is checked, because only a released lock has to leave the
  // folder empty.
  again.reset();
  EXPECT_TRUE(fs::is_empty(fs_path(folder)));
  // A folder that does not exist throws, so a caller cannot mistake it for one that is held by
  // somebody else.
  EXPECT_THROW(env().try_lock_folder(file("no-folder-")), IoError);
}

TEST_P(EnvContract, OneFileByTwoNamesIsOneFile) {
  put(file(), "text");
  // The twin has the same bytes as the first file, so a comparison by content would wrongly call
  // them one file.
  put(file("twin-"), "text");
  // The folder has to exist, because the roundabout name passes through it on its way back up.
  fs::create_directory(fs_path(dir_.path() + "sub"));
  const std::string roundabout = dir_.path() + "sub/../" + GetParam().leaf;
  EXPECT_TRUE(same_file(file(), roundabout));
  EXPECT_FALSE(same_file(file(), file("twin-")));
  EXPECT_FALSE(same_file(file(), file("missing-")));
  ASSERT_TRUE(env().hard_link(file(), file("link-")));
  EXPECT_TRUE(same_file(file(), file("link-")));
  EXPECT_EQ(read_file(file("link-")), "text");
  // Linking onto a taken name must fail and not replace the file there.
  EXPECT_FALSE(env().hard_link(file(), file("twin-")));
  EXPECT_EQ(errno, EEXIST);
}

TEST_P(EnvContract, TimeStampsTellARewriteAndAnEditFromNoChange) {
  // The clock is read in whole seconds and the file system may stamp files from a coarser clock,
  // so the lower bound is set two seconds back. With a clock reading of 1000 the stamp may lie
  // from 998 to 1118 seconds.
  const int64_t before_ns = static_cast<int64_t>(std::time(nullptr) - 2) * 1000000000;
  put(file(), "12345");
  const std::optional<FileInfo> first = env().info(file());
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->regular);
  EXPECT_EQ(first->size, 5);
  EXPECT_GE(first->modified_ns, before_ns);
  EXPECT_LE(first->modified_ns, before_ns + int64_t{120} * 1000000000);
  EXPECT_GE(first->changed_ns, first->modified_ns);
  EXPECT_EQ(env().info(file())->id, first->id);
  EXPECT_FALSE(env().info(dir_.path())->regular);
  EXPECT_FALSE(env().info(file("missing-")));

  std::FILE* open = env().open(file(), "rb");
  ASSERT_NE(open, nullptr);
  // The identity must be the same whether it is asked for by name or through an open stream.
  EXPECT_EQ(env().info(open)->id, first->id);
  std::fclose(open);

  // The new content is as long as the old, so the size cannot give the rewrite away and the
  // identity has to. Both files exist at once before the rename, so the file system cannot have
  // given them the same identity.
  put(file("fresh-"), "12345");
  ASSERT_FALSE(env().replace(file("fresh-"), file()));
  EXPECT_NE(env().info(file())->id, first->id);  // a rewrite through a rename is another file

  const FileInfo renamed = *env().info(file());
  // Appending changes the file in place, so the identity stays while the size goes from 5 to 6.
  std::FILE* out = env().open(file(), "ab");
  ASSERT_NE(out, nullptr);
  std::fputs("6", out);
  std::fclose(out);
  const FileInfo edited = *env().info(file());
  EXPECT_EQ(edited.id, renamed.id);
  EXPECT_EQ(edited.size, 6);
  // Equal stamps are allowed, since both writes can fall within one tick of the file system's
  // clock.
  EXPECT_GE(edited.modified_ns, renamed.modified_ns);
}

TEST_P(EnvContract, TemporaryNamesCarryThisProcessAndLeftoversOfEndedOnesAreFound) {
  const int pid = env().process_id();
  EXPECT_GT(pid, 0);
  EXPECT_TRUE(env().process_running(pid));
  EXPECT_FALSE(env().process_running(0));
  // This only makes a name and creates no file, which is why the count of leftovers below is one
  // and not two.
  const std::string name = temporary_name(file(), "partial");
  EXPECT_EQ(temporary_owner(path_text(fs_path(name).filename())), pid);
  // The temporary name lies in the target's own folder, so that a rename onto the target stays
  // within one file system.
  EXPECT_EQ(path_text(fs_path(name).parent_path()), path_text(fs_path(file()).parent_path()));

  // Writers that have ended: a child run of this program leaves its
  // temporary file behind.
  const int child = test::run_child("EnvChild.DISABLED_LeavesATemporaryFile", {{"BRIXTEL_CHILD_FILE", file()}});
  EXPECT_EQ(child, 0);
  // The child has ended by now, so the process number in its file's name belongs to no running
  // writer and the file counts as left over.
  const std::vector<std::string> left = leftover_temporaries(dir_.path());
  ASSERT_EQ(left.size(), 1u);
  EXPECT_TRUE(path_text(fs_path(left[0]).filename()).starts_with("." + GetParam().leaf + "."));

  std::string stem = dir_.path() + ".scratch-";
  std::FILE* scratch = env().anonymous_file(stem);
  ASSERT_NE(scratch, nullptr);
  EXPECT_GE(std::fputs("counts", scratch), 0);
  // A stream open for both must be repositioned between writing and reading.
  std::rewind(scratch);
  // Six letters and the closing zero that EXPECT_STREQ needs.
  char back[7] = {};
  EXPECT_EQ(std::fread(back, 1, 6, scratch), 6u);
  EXPECT_STREQ(back, "counts");
  std::fclose(scratch);
  EXPECT_FALSE(fs::exists(fs_path(stem)));
}

TEST_P(EnvContract, MappedFilesHoldWhatWasWrittenThroughTheirWindows) {
  std::unique_ptr<MappedFile> mapped = env().create_mapped(file());
  ASSERT_NE(mapped, nullptr);
  // A window's offset must be a multiple of this unit, so the test maps the second unit and takes
  // its sizes from the seam.
  const size_t unit = env().map_granularity();
  ASSERT_GT(unit, 0u);
  ASSERT_EQ(mapped->reserve(0, static_cast<int64_t>(2 * unit)), 0);
  unsigned char* second = mapped->map(static_cast<int64_t>(unit), unit);
  ASSERT_NE(second, nullptr);
  mapped->prefault(second, unit);
  // Bytes 0 and 2 are set and byte 1 is skipped, so the file must hold a zero between the letters.
  second[0] = 'x';
  second[2] = 'z';
  mapped->unmap(second, unit);
  // Closing cuts the file to the length given. With a unit of 4096, 8192 bytes were reserved and
  // 4099 remain.
  EXPECT_EQ(mapped->close(static_cast<int64_t>(unit) + 3), 0);
  const std::string text = read_file(file());
  ASSERT_EQ(text.size(), unit + 3);
  // The length is given because a plain literal would end at the zero byte.
  EXPECT_EQ(text.substr(unit), std::string("x\0z", 3));
  // The first byte that is not zero stands at the start of the second unit, so the unmapped first
  // unit reads as zeros.
  EXPECT_EQ(text.find_first_not_of('\0'), unit);

  void* memory = env().map_memory(4 << 20);
  ASSERT_NE(memory, nullptr);
  // The last byte of the block is read to show that the whole length is mapped and starts out as
  // zero.
  EXPECT_EQ(static_cast<unsigned char*>(memory)[(4 << 20) - 1], 0);
  env().unmap_memory(memory, 4 << 20);
}

TEST_P(EnvContract, TheLocalClockAgreesWithTheCalendar) {
  const std::time_t now = std::time(nullptr);
  // Two hundred days after the epoch no time zone can push the year below 70. The last two times
  // lie 17000000 seconds apart, about 197 days, so in a zone with summer time they tend to fall on
  // different sides of the change.
  for (const std::time_t t : {now, std::time_t{86400 * 200}, std::time_t{1783000000}, std::time_t{1800000000}}) {
    std::tm local = env().local_time(t);
    EXPECT_GE(local.tm_hour, 0);
    EXPECT_LE(local.tm_hour, 23);
    EXPECT_GE(local.tm_year, 70);
    // With -1 mktime works out for itself whether summer time applies, so the other fields alone
    // must lead back to the same instant.
    local.tm_isdst = -1;
    EXPECT_EQ(std::mktime(&local), t) << t;
  }
}

// For every rename a commit of three files makes, a child run of this
// program ends itself on entry to that rename; the next look at the folder
// must find the three files all old or all new, and nothing else once the
// leftovers are removed.
TEST_P(EnvContract, ACommitKilledAtAnyRenameEndsAllOldOrAllNew) {
  // Three files take four renames, one more than there are files. A change in the number of
  // renames has to be followed here: a child asked to die at a rename that never comes exits with
  // 4, not 3.
  for (int kill_at = 1; kill_at <= 4; ++kill_at) {
    SCOPED_TRACE(kill_at);
    test::TempDir dir;
    const std::vector<std::string> files = {dir.path() + "a-" + GetParam().leaf, dir.path() + "b-" + GetParam().leaf,
                                            dir.path() + "c-" + GetParam().leaf};
    for (const std::string& name : files) put(name, "old");
    const int child = test::run_child("EnvChild.DISABLED_CommitsThreeFilesAndDiesAtARename",
                                      {{"BRIXTEL_CHILD_FILE", dir.path() + GetParam().leaf},
                                       {"BRIXTEL_CHILD_KILL_AT", std::to_string(kill_at)}});
    ASSERT_EQ(child, 3) << "the child did not end at its rename";
    // Recovery has to come before the leftovers are removed, since the new text of a file not yet
    // renamed may still lie in a temporary file.
    const std::vector<RecoveredCommit> recovered = recover_commits(dir.path());
    for (const std::string& leftover : leftover_temporaries(dir.path())) fs::remove(fs_path(leftover));
    const std::string first = read_file(files[0]);
    // The first file tells which way the commit went: new text must come with one recovered
    // commit, old text with none. The other files are then held to the same text.
    EXPECT_EQ(recovered.size(), first == "new" ? 1u : 0u);
    for (const std::string& name : files) EXPECT_EQ(read_file(name), first) << name;
    size_t entries = 0;
    for (const auto& entry : fs::directory_iterator(fs_path(dir.path()))) entries += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(entries, 3u);
  }
}

INSTANTIATE_TEST_SUITE_P(Implementations, EnvContract, testing::ValuesIn(cases()), case_name);

// The child runs: skipped in the suite, run only by run_child.

TEST(EnvChild, DISABLED_LeavesATemporaryFile) {
  const char* file = std::getenv("BRIXTEL_CHILD_FILE");
  ASSERT_NE(file, nullptr);
  // Nothing removes the file again, and its name carries the child's process number, which is what
  // the parent's search relies on.
  ASSERT_TRUE(Env::system().create_new(temporary_name(file, "partial")));
}

TEST(EnvChild, DISABLED_CommitsThreeFilesAndDiesAtARename) {
  const char* file = std::getenv("BRIXTEL_CHILD_FILE");
  const char* kill_at = std::getenv("BRIXTEL_CHILD_KILL_AT");
  ASSERT_TRUE(file != nullptr && kill_at != nullptr);
  const std::string leaf = path_text(fs_path(file).filename());
  // parent_path() drops the closing separator, so it is put back before names are joined to the
  // folder.
  const std::string folder = path_text(fs_path(file).parent_path()) + "/";
  int renames = 0;
  const int last = std::atoi(kill_at);
  set_fault_hook([&](FileStep step, const std::string&) {
    // Only renames are counted, because the step is tested first. With last at 2 the first rename
    // goes through and the second ends the process. _Exit runs no destructors, so the set cannot
    // tidy up, just as after a kill.
    if (step == FileStep::kRename && ++renames == last) std::_Exit(3);
    return 0;
  });
  ReplacementSet set;
  // The prefixes must match the names the parent gave its three files.
  for (const char* prefix : {"a-", "b-", "c-"}) set.add(folder + prefix + leaf).out().write("new");
  set.commit(false);
  std::_Exit(4);  // more renames than the parent counts on
}

}  // namespace
}  // namespace brixtel
