#include "io/FileReplacement.h"

#include <cerrno>
#include <filesystem>
#include <random>
#include <system_error>

#include "io/CommitJournal.h"
#include "io/Env.h"
#include "io/FileNames.h"
#include "io/IoError.h"
#include "io/PathText.h"
#include "io/TempNames.h"

namespace brixtel {

namespace fs = std::filesystem;

namespace {

std::mt19937 seeded() {
  std::random_device device;
  return std::mt19937(device());
}

// Creates a new, empty file under a free hidden name beside path and returns
// the name. Throws IoError.
std::string create_beside(const std::string& path) {
  std::mt19937 random = seeded();
  for (;;) {
    const std::string name = random_temporary_name(path, random);
    if (Env::system().create_new(name)) return name;
    if (errno != EEXIST) throw IoError::from_errno("cannot create", name);
  }
}

// A second name for the file at path, a free hidden one beside it: a hard
// link where the file system has them, else a copy with the file's mode.
// Throws IoError.
std::string second_name(const std::string& path) {
  std::mt19937 random = seeded();
  for (;;) {
    const std::string name = random_temporary_name(path, random);
    if (Env::system().hard_link(path, name)) return name;
    if (errno == EEXIST) continue;
    const std::string copy = create_beside(path);
    try {
      TextWriter out(copy, TextWriter::Mode::kCreate);
      out.write(read_file(path));
      out.close_synced();
      Env::system().take_attributes(path, copy, false);
    } catch (const IoError&) {
      std::error_code ignored;
      fs::remove(fs_path(copy), ignored);
      throw;
    }
    return copy;
  }
}

void remove_quietly(std::string& name) {
  if (name.empty()) return;
  std::error_code ignored;
  fs::remove(fs_path(name), ignored);
  name.clear();
}

}  // namespace

std::string backup_name(const std::string& path) {
  // The folder part stays as written, so that the backup's name reads like the file's.
  const size_t slash = last_separator(path);
  const size_t leaf = slash == std::string::npos ? 0 : slash + 1;
  const fs::path name = fs_path(std::string_view(path).substr(leaf));
  return path.substr(0, leaf) + path_text(name.stem()) + "-backup" + path_text(name.extension());
}

FileReplacement::FileReplacement(const std::string& path)
    : path_(path), target_(Env::system().link_target(path)), new_temp_(create_beside(target_)) {
  try {
    out_.emplace(new_temp_, TextWriter::Mode::kCreate);
  } catch (const IoError&) {
    remove_temporaries();
    throw;
  }
}

FileReplacement::~FileReplacement() {
  out_.reset();
  remove_temporaries();
}

void FileReplacement::remove_temporaries() {
  remove_quietly(new_temp_);
  remove_quietly(old_temp_);
}

void FileReplacement::finish() {
  if (finished_) return;
  out_->close_synced();
  finished_ = true;
  if (!Env::system().take_attributes(target_, new_temp_, true)) throw IoError::from_errno("cannot set the mode of", path_);
}

void FileReplacement::keep_old(bool backup) {
  const std::optional<FileInfo> old = Env::system().info(target_);
  if (!old || !old->regular) return;
  old_temp_ = second_name(target_);
  if (!backup) return;
  std::string copy = second_name(target_);
  const std::string backup_file = backup_name(target_);
  if (const std::error_code ec = rename_file(copy, backup_file)) {
    remove_quietly(copy);
    throw IoError("cannot back up", path_, "cannot rename to " + backup_file + ": " + ec.message());
  }
}

std::error_code FileReplacement::put_new() {
  const std::error_code ec = rename_file(new_temp_, target_);
  if (!ec) new_temp_.clear();
  return ec;
}

bool FileReplacement::put_old_back() {
  if (old_temp_.empty()) {
    std::error_code ec;
    fs::remove(fs_path(target_), ec);
    return !ec;
  }
  if (rename_file(old_temp_, target_)) return false;
  old_temp_.clear();
  return true;
}

FileReplacement& ReplacementSet::add(const std::string& path) {
  files_.push_back(std::make_unique<FileReplacement>(path));
  return *files_.back();
}

void ReplacementSet::commit(bool backup) {
  // Whatever happens, the set is done with its files; what is left of their
  // temporary files goes with them.
  const std::vector<std::unique_ptr<FileReplacement>> files = std::move(files_);
  files_.clear();
  for (const auto& file : files) file->finish();
  for (const auto& file : files) file->keep_old(backup);
  // One rename is all or none by itself; the renames of several files are
  // journalled, so that a program killed between them leaves the commit for
  // the next command to finish.
  CommitJournal journal;
  if (files.size() > 1) {
    std::vector<JournalEntry> entries;
    for (const auto& file : files) entries.push_back(JournalEntry{file->target_, file->new_temp_, file->old_temp_});
    journal.open(entries);
  }
  for (size_t k = 0; k < files.size(); ++k) {
    const std::error_code ec = files[k]->put_new();
    if (!ec) continue;
    const bool journal_turned = files.size() > 1 && journal.turn_back();
    bool restored = true;
    for (size_t j = 0; j < k; ++j) restored = files[j]->put_old_back() && restored;
    if (!restored && journal_turned) journal.keep();
    std::string reason = ec.message();
    if (k > 0)
      reason += restored ? " (the files replaced before it were put back)"
                         : " (not every file replaced before it could be put back)";
    throw IoError("cannot replace", files[k]->path(), reason);
  }
}

}  // namespace brixtel
