// "Move/Copy Base Collocations": gathers the families of the base lists that
// pass a frequency filter, optionally only those whose head is named in a
// user list, into a target list file; in move mode the families taken leave
// their lists, which are then rewritten. Called by the window's dialog and by
// the command line with the dialog's settings as a value.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "run/RunContext.h"

namespace brixtel::copy_head_words {

enum class Operator { greater_than, equal_to, less_than };

// The dialog's controls with their defaults.
struct CopyHeadWordsSettings {
  std::string FileCopyFrom = "*";              // "source file name": "*" or a user list
  std::string FileCopyTo = "basecollo_user";   // "save file name"
  Operator op = Operator::equal_to;
  std::string FilterNum = "0";
  bool usefamilytotal = false;  // "Use Family Total"
  bool Copy_Words = false;      // "Copy Collocations"
  bool headwrds_only = false;   // "Head Collocations Only"
  bool appendtofile = true;     // "Append to file"
  // Every file the command replaces keeps its previous version as a backup.
  bool keep_backups = true;
  // Only log what would be written and removed; change nothing.
  bool dry_run = false;
};

// What the command did, or in a dry run would do, to one list.
struct ListMoveFigures {
  std::string list;  // "BaseCollo1.txt"
  int32_t families_read = 0;
  int32_t families_written = 0;  // to the target
  int32_t families_removed = 0;  // from the list
};

// The "OK" button: processes lists 1 to ctx.G_BASEWRDMAX of ctx.G_ROOT (the
// list switches are not consulted), holding the lock of their folder
// (run/ListsLock.h); when another command holds it, sets ABORT and changes
// nothing. Every list is read first; the target and the lists rewritten are
// then replaced together, all or none, and a stop request before that
// (tools/StoppableTool.h) changes nothing. Returns the figures of each list
// found. Throws IoError.
std::vector<ListMoveFigures> COPYOKCLICK(RunContext& ctx, const CopyHeadWordsSettings& settings);

}  // namespace brixtel::copy_head_words
