// Replacing files whole: the new content of a file goes to a complete
// temporary file in the file's folder (the folder of its target when the name
// is a symbolic link), which then takes the file's place in one rename. The
// file keeps its mode and, where the system allows, its owner; a link stays
// a link. Several files can be replaced as one: all of them or none, also
// when the program is killed between their renames (io/CommitJournal.h).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "io/TextFile.h"

namespace brixtel {

// The name of the one backup kept of a file: "-backup" put in before the
// extension, beside the file ("BaseCollo1.txt" gives "BaseCollo1-backup.txt").
// No base-list name, and no misnamed one, ever reads like it.
std::string backup_name(const std::string& path);

// The new content of one file while it is written.
class FileReplacement {
 public:
  // Opens a temporary file for path, which need not exist yet. Throws IoError.
  explicit FileReplacement(const std::string& path);
  ~FileReplacement();  // removes what is left of the temporary files
  FileReplacement(const FileReplacement&) = delete;
  FileReplacement& operator=(const FileReplacement&) = delete;

  TextWriter& out() { return *out_; }

  // The name as given.
  const std::string& path() const { return path_; }

 private:
  friend class ReplacementSet;

  // Ends the writing: the content is on disk, with the file's mode and owner.
  // Throws IoError.
  void finish();
  // Keeps the file's present content under a temporary name for a rollback,
  // and as its backup when asked. Throws IoError.
  void keep_old(bool backup);
  // Puts the new content in the file's place; the error, empty on success.
  std::error_code put_new();
  // Puts the kept old content back; false when that fails too.
  bool put_old_back();
  void remove_temporaries();

  std::string path_;
  std::string target_;  // the file replaced: path_, or where its links lead
  std::string new_temp_;
  std::string old_temp_;  // empty until keep_old found a file to keep
  std::optional<TextWriter> out_;
  bool finished_ = false;
};

// Files replaced together, in the order they were added.
class ReplacementSet {
 public:
  // A new replacement of path. Throws IoError.
  FileReplacement& add(const std::string& path);
  bool empty() const { return files_.empty(); }

  // Ends the writing of every file and replaces each by its new content; with backup, the
  // previous version of each existing file becomes its backup first. When a
  // file cannot be replaced, those replaced before it are put back and
  // IoError("cannot replace") names it. Several files are journalled from
  // the first rename to the last. Afterwards the set is empty.
  void commit(bool backup);
  // Drops every replacement and its temporary files.
  void discard() { files_.clear(); }

 private:
  std::vector<std::unique_ptr<FileReplacement>> files_;
};

}  // namespace brixtel
