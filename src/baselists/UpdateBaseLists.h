// Writing the counts of a run back into the active base lists: every head line
// gets its family total and head count, every member line its count, added to
// the stored counts or, with ZERO_BASE, replacing them. Called by WRITE_REPORT
// after the lists have been loaded; reads the trees and changes nothing there.
#pragma once

#include <string>
#include <vector>

#include "run/RunContext.h"
#include "io/TextFile.h"

namespace brixtel {

// Rewrites every active list: the new content goes to the list's ".tmp" file,
// which then replaces the list in one rename. When the replace fails the old
// list stays and the failure is logged. Clears ABORT. Throws IoError when a
// list cannot be read or its ".tmp" file cannot be written.
void UPDATEBASELISTS(RunContext& ctx);

// Writes the updated form of a list, from its lines as read_list_lines gives
// them, to UPDATE_TABLE.
void UPDATE_BASE_WRDS(RunContext& ctx, const std::vector<std::string>& lines, TextWriter& UPDATE_TABLE);

}  // namespace brixtel
