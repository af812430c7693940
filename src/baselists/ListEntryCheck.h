// The entries of the base lists that can never be found as written under the
// run's reading of text, and why: fewer than two words or more than ten once
// split, no letter to begin them, a sentence mark inside, longer than a
// candidate can be, a word the letter classes drop entirely, or the words of
// an entry met before under another spelling, or a pattern entry that
// breaks the rules of wildcards and gaps. Used by every run's list
// loading (one log line a list), by `brixtel check-lists` and by the window.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/RunSettings.h"
#include "scan/CharClasses.h"
#include "scan/EntryWords.h"

namespace brixtel {

struct UnfindableEntry {
  int32_t line = 0;    // in the list file, from 1
  std::string text;    // the entry as spelled in the line, lower-cased
  std::string reason;  // why it can never be found as written
};

struct ListEntries {
  int32_t list = 0;   // its number
  std::string path;   // as resolved on disk
  std::string error;  // why it could not be read; empty when it was
  std::vector<UnfindableEntry> unfindable;
};

class ListEntryCheck {
 public:
  // The table must outlive the check. settings: the dialect, "Ignore '<>'"
  // and the reading of text the lists are checked under.
  ListEntryCheck(const G_VALID_CHARS_TYPE& G_VALID_CHARS, const RunSettings& settings);

  // The unfindable entries of one list, from its lines as read_list_lines
  // gives them with their line numbers. Lists are checked in run order: an
  // entry repeats one of this list or of a list checked before.
  std::vector<UnfindableEntry> check(int32_t list, const std::vector<std::string>& lines,
                                     const std::vector<int32_t>& numbers);

 private:
  // The first entry met with some words, its texts kept in pool_.
  struct Seen {
    int32_t list;
    int32_t line;
    uint32_t words_at;
    uint32_t words_length;
    uint32_t entry_at;
    uint32_t entry_length;
  };
  std::string reason_for(int32_t list, int32_t line, std::string_view entry);
  std::string_view pooled(uint32_t at, uint32_t length) const { return std::string_view(pool_).substr(at, length); }

  const G_VALID_CHARS_TYPE& G_VALID_CHARS_;
  EntryWords words_;
  std::string pool_;
  std::vector<Seen> seen_;
  std::unordered_map<uint64_t, uint32_t> seen_by_words_;  // TextHash of the words: their entry in seen_
};

// The log line of one list's unfindable entries, named by its file name: the
// count and the first three. REQUIRES: entries is not empty.
std::string unfindable_line(const std::string& list_name, const std::vector<UnfindableEntry>& entries);

// Every list a run of these settings would read in G_ROOT (ending in "/"),
// checked under them and the letter settings file there. A list that does
// not exist or cannot be read has its error set. Throws IoError when the
// letter settings file cannot be read.
std::vector<ListEntries> check_lists(const std::string& G_ROOT, int32_t G_BASEWRDMAX, const RunSettings& settings);

}  // namespace brixtel
