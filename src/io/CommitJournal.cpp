/*
 * Records on disk which files a group of replacements touches, and brings a group left behind to
 * one of its two ends. open() writes the journal as going forward, turn_back() rewrites it as
 * going back, and close() deletes it; an empty path_ means there is no journal for them to act on.
 * recover_commits() looks for journals whose process has ended and completes or rolls back their
 * renames. Both directions look at which files still exist before renaming, so a recovery that
 * stopped half-way can be run again.
 */
#include "io/CommitJournal.h"

#include <filesystem>
#include <random>
#include <string_view>
#include <system_error>

#include "io/Env.h"
#include "io/FileNames.h"
#include "io/IoError.h"
#include "io/PathText.h"
#include "io/Processes.h"
#include "io/TempNames.h"
#include "io/TextFile.h"

namespace brixtel {

namespace fs = std::filesystem;

namespace {

// parse() accepts exactly this line, so a change to the layout of the entries needs a new header.
constexpr std::string_view kHeader = "brixtel commit journal 1\n";
constexpr std::string_view kForward = "forward\n";
constexpr std::string_view kBack = "back\n";
constexpr const char* kJournalLeaf = "brixtel-commit";
constexpr std::string_view kJournalEnding = "journal";

std::string folder_of(const std::string& path) { return path_text(fs_path(path).parent_path()); }

bool exists(const std::string& path) {
  std::error_code ec;
  // Looks at the name itself and not where it leads, so a symbolic link with a missing target
  // still counts as existing.
  return fs::exists(fs::symlink_status(fs_path(path), ec));
}

std::string absolute(const std::string& path) { return path_text(fs::absolute(fs_path(path))); }

void remove_quietly(const std::string& path) {
  std::error_code ignored;
  if (!path.empty()) fs::remove(fs_path(path), ignored);
}

// The entries of a journal's text; false when the text is no journal.
bool parse(std::string_view text, bool& back, std::vector<JournalEntry>& entries) {
  if (!text.starts_with(kHeader)) return false;
  text.remove_prefix(kHeader.size());
  if (text.starts_with(kForward)) {
    back = false;
    text.remove_prefix(kForward.size());
  } else if (text.starts_with(kBack)) {
    back = true;
    text.remove_prefix(kBack.size());
  } else {
    return false;
  }
  // Cuts the next field off the front of the text. A field without its closing NUL fails, which
  // catches a text that breaks off within an entry.
  const auto field = [&text](std::string& out) {
    const size_t nul = text.find('\0');
    if (nul == std::string_view::npos) return false;
    out = std::string(text.substr(0, nul));
    text.remove_prefix(nul + 1);
    return true;
  };
  while (!text.empty()) {
    JournalEntry entry;
    if (!field(entry.target) || !field(entry.fresh) || !field(entry.old)) return false;
    // Only old may be empty: that marks a target that was new.
    if (entry.target.empty() || entry.fresh.empty()) return false;
    entries.push_back(std::move(entry));
  }
  // complete() and roll_back() take the first entry's folder, so a journal without entries is
  // refused.
  return !entries.empty();
}

// Every file new: the new contents not yet renamed take their places.
// False when one cannot.
bool complete(const std::vector<JournalEntry>& entries) {
  // A missing fresh file is taken as one already renamed, which lets a half-done commit go on
  // where it stopped.
  for (const JournalEntry& entry : entries)
    if (exists(entry.fresh) && rename_file(entry.fresh, entry.target)) return false;
  // Comes before the old contents are deleted, so that they are still there while the renames may
  // not yet have reached the disk.
  Env::system().sync_folder(folder_of(entries.front().target));
  for (const JournalEntry& entry : entries) remove_quietly(entry.old);
  return true;
}

// Every file old: the kept contents go back, a file that was new goes.
// False when one cannot.
bool roll_back(const std::vector<JournalEntry>& entries) {
  for (const JournalEntry& entry : entries) {
    if (!entry.old.empty()) {
      if (exists(entry.old) && rename_file(entry.old, entry.target)) return false;
      remove_quietly(entry.old);  // still there when it named the file the target names
    } else if (!exists(entry.fresh)) {
      // With no fresh file left, the rename took place and the target is the new file. While the
      // fresh file exists, the target's name is left alone.
      remove_quietly(entry.target);
    }
    // Must follow the test above, which reads the presence of the fresh file as a rename not yet
    // made.
    remove_quietly(entry.fresh);
  }
  Env::system().sync_folder(folder_of(entries.front().target));
  return true;
}

}  // namespace

CommitJournal::~CommitJournal() { close(); }

// REQUIRES: entries is not empty, as the first one decides the folder. A journal still open from
// an earlier call is removed first.
void CommitJournal::open(const std::vector<JournalEntry>& entries) {
  close();
  entries_.clear();
  // Names are made absolute because the program that recovers may run in another current folder.
  // An empty old stays empty to keep its meaning.
  for (const JournalEntry& entry : entries)
    entries_.push_back(JournalEntry{absolute(entry.target), absolute(entry.fresh),
                                    entry.old.empty() ? std::string() : absolute(entry.old)});
  const std::string folder = folder_of(entries_.front().target);
  base_ = path_text(fs_path(folder) / kJournalLeaf);
  path_ = temporary_name(base_, kJournalEnding);
  try {
    write(false);
  } catch (const IoError&) {
    path_.clear();
    throw;
  }
}

// The text goes to a temporary file that is synced and then renamed over path_. When turn_back()
// replaces a forward journal, a reader thus finds either the earlier text or the new one, not a
// part of it.
void CommitJournal::write(bool back) {
  std::string text(kHeader);
  text += back ? kBack : kForward;
  for (const JournalEntry& entry : entries_) {
    for (const std::string* field : {&entry.target, &entry.fresh, &entry.old}) {
      text += *field;
      text.push_back('\0');
    }
  }
  std::random_device device;
  std::mt19937 random(device());
  const std::string temporary = random_temporary_name(base_, random);
  try {
    TextWriter out(temporary, TextWriter::Mode::kCreate);
    out.write(text);
    out.close_synced();
  } catch (const IoError&) {
    remove_quietly(temporary);
    throw;
  }
  if (const std::error_code ec = rename_file(temporary, path_)) {
    remove_quietly(temporary);
    throw IoError("cannot rename", temporary, "to " + path_ + ": " + ec.message());
  }
  if (!Env::system().sync_folder(folder_of(path_))) throw IoError::from_errno("cannot sync", folder_of(path_));
}

// To be called before the first file is put back: while the journal says forward, a recovery would
// move the remaining new files into place.
bool CommitJournal::turn_back() {
  if (path_.empty()) return false;
  try {
    write(true);
    return true;
  } catch (const IoError&) {
    return false;
  }
}

void CommitJournal::close() {
  if (path_.empty()) return;
  remove_quietly(path_);
  path_.clear();
}

std::vector<RecoveredCommit> recover_commits(const std::string& folder) {
  std::vector<RecoveredCommit> recovered;
  std::error_code ec;
  // An error while listing the folder ends the scan, and what was recovered so far is returned.
  for (fs::directory_iterator it(fs_path(folder.empty() ? "." : folder), ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string leaf = path_text(it->path().filename());
    const std::string prefix = "." + std::string(kJournalLeaf) + ".";
    if (!leaf.starts_with(prefix) || !leaf.ends_with("." + std::string(kJournalEnding))) continue;
    // For ".brixtel-commit.4711.journal" this takes 28 - 16 - 7 - 1 = 4 characters, "4711". For
    // ".brixtel-commit.journal" the length wraps round and yields "journal", which the digit test
    // refuses.
    const std::string digits = leaf.substr(prefix.size(), leaf.size() - prefix.size() - kJournalEnding.size() - 1);
    // Nine digits at most keep std::stoi within the range of a 32-bit int.
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9) continue;
    const int pid = std::stoi(digits);
    // A running process may still be in the middle of its commit, so its journal is not touched.
    if (pid == current_process_id() || process_running(pid)) continue;
    bool back = false;
    std::vector<JournalEntry> entries;
    try {
      if (!parse(read_file(path_text(it->path())), back, entries)) continue;
    } catch (const IoError&) {
      continue;
    }
    // A commit that cannot be finished now keeps its journal for a later try.
    if (!(back ? roll_back(entries) : complete(entries))) continue;
    // The journal goes only after the files are in place; if the program is killed before this,
    // the next recovery repeats the work.
    remove_quietly(path_text(it->path()));
    recovered.push_back(RecoveredCommit{!back, entries.size()});
  }
  return recovered;
}

}  // namespace brixtel
