// What a command does first in a folder it reads lists from or writes to:
// it finishes the commits that programs killed there left half-done
// (io/CommitJournal.h), then removes the temporary files such programs left
// (io/TempNames.h). Each is logged when there was any; otherwise nothing is
// said.
#pragma once

#include <string>

#include "run/RunContext.h"

namespace brixtel {

struct TidiedFolder {
  size_t commits = 0;    // interrupted commits finished or rolled back
  size_t leftovers = 0;  // temporary files removed
};

// Tidies folder (the current folder when empty) and logs what it did;
// name_each: also each file removed, by name.
TidiedFolder tidy_folder(RunContext& ctx, const std::string& folder, bool name_each = false);

}  // namespace brixtel
