// The journal of files replaced together (io/FileReplacement.h): before the
// first of them takes its new content, a small file in the folder of the
// first names, for each, the file, the temporary file of its new content and
// the second name kept of its old content. It is written whole and synced
// before the first rename and removed after the last, so a program killed
// in between leaves it for the next command in that folder, which finishes
// the commit from it (recover_commits): every file new, or, for a commit that
// was being put back after a failure, every file old.
#pragma once

#include <string>
#include <vector>

namespace brixtel {

struct JournalEntry {
  std::string target;  // the file replaced
  std::string fresh;   // its new content until renamed to target
  std::string old;     // its old content kept; empty when target was new
};

class CommitJournal {
 public:
  CommitJournal() = default;
  ~CommitJournal();  // removes the journal
  CommitJournal(const CommitJournal&) = delete;
  CommitJournal& operator=(const CommitJournal&) = delete;

  // Writes the journal of entries into the folder of the first, synced.
  // Throws IoError.
  void open(const std::vector<JournalEntry>& entries);
  // Marks the commit as one being put back: a program killed meanwhile
  // leaves the files to be rolled back. False when the journal cannot be
  // rewritten.
  bool turn_back();
  // Removes the journal: the commit is done, one way or the other.
  void close();
  // Keeps the journal for the next command: the files could not all be put
  // back.
  void keep() { path_.clear(); }

 private:
  // Writes the journal whole in one rename and syncs it. Throws IoError.
  void write(bool back);

  std::string base_;  // the journal's name without its process id and ending
  std::string path_;
  std::vector<JournalEntry> entries_;
};

// What recover_commits did with one journal.
struct RecoveredCommit {
  bool completed = true;  // false: rolled back
  size_t files = 0;       // files of the commit
};

// Finishes every commit journalled in folder by a program that has ended,
// and removes its journal; a journal that cannot be read is left alone.
std::vector<RecoveredCommit> recover_commits(const std::string& folder);

}  // namespace brixtel
