// "Add Inflected Forms": the sequences that the forms of an entry's words
// make (made a decision, makes a decision for make a decision) and that no
// active list holds yet, written as members of count 0 under the entry's
// family, where the user can review, keep or delete them. Optionally only
// the forms that occur in a corpus. A dry run (the default) changes nothing
// and logs what would be added.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "run/RunContext.h"

namespace brixtel {

struct ListFormsSettings {
  std::string source;                  // "en" or a lemma list file (forms/FormsSource.h)
  std::vector<std::string> found_in;   // corpus files; empty: every form
  bool write = false;                  // replace the lists; otherwise a dry run
};

// What was added, or in a dry run would be, to one list.
struct ListFormsFigures {
  std::string list;  // its file name
  int32_t families = 0;  // families that gain forms
  int32_t forms = 0;     // member lines added
};

// Reads the list switches from ctx.settings and lists 1 to ctx.G_BASEWRDMAX
// from ctx.G_ROOT, holding the lists' lock; when another command holds it,
// sets ABORT and changes nothing. Every list is read first; the lists that
// gain forms are then replaced together (with backups as the settings say).
// Throws IoError, also for a source that names nothing.
std::vector<ListFormsFigures> add_list_forms(RunContext& ctx, const ListFormsSettings& settings);

}  // namespace brixtel
