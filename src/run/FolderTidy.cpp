/*
 * Settles interrupted commits in one folder, then deletes leftover temporary files, and returns
 * the count of each.
 */
#include "run/FolderTidy.h"

#include <filesystem>
#include <system_error>

#include "io/CommitJournal.h"
#include "io/TempNames.h"
#include "io/PathText.h"

namespace brixtel {

namespace {

std::string files(size_t n) { return std::to_string(n) + (n == 1 ? " file" : " files"); }

}  // namespace

TidiedFolder tidy_folder(RunContext& ctx, const std::string& folder, bool name_each) {
  // For messages only; the calls below get folder as given, even when empty.
  const std::string shown = folder.empty() ? std::string(".") : folder;
  TidiedFolder tidied;
  for (const RecoveredCommit& commit : recover_commits(folder)) {
    ++tidied.commits;
    ctx.log.WRITE_MSG(std::string(commit.completed ? "Completed" : "Rolled back") +
                          " the interrupted replacement of " + files(commit.files) + " in " + shown,
                      "", 0);
  }
  for (const std::string& leftover : leftover_temporaries(folder)) {
    std::error_code ec;
    // With an error_code, remove returns false instead of throwing, both on failure and when the
    // file is already gone. Such a file is neither counted nor logged, and the loop goes on.
    if (!std::filesystem::remove(fs_path(leftover), ec)) continue;
    ++tidied.leftovers;
    if (name_each) ctx.log.WRITE_MSG("Removed " + leftover, "", 0);
  }
  if (tidied.leftovers > 0)
    ctx.log.WRITE_MSG("Removed " + files(tidied.leftovers) + " left by ended runs in " + shown, "", 0);
  return tidied;
}

}  // namespace brixtel
