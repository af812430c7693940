// Writing the counts of a run back into the active base lists: every head line
// gets its family total and head count, every member line its count, added to
// the stored counts or, with ZERO_BASE, replacing them. Called by WRITE_REPORT
// after the lists have been loaded; reads the trees and changes nothing there.
// Every non-blank line survives: a comment, and a line without a collocation
// text, as it was read; a collocation line with the whole of its text, even
// where the letter classes end the collocation before the text ends.
#pragma once

#include <string>
#include <vector>

#include "run/RunContext.h"
#include "io/TextFile.h"

namespace brixtel {

// Writes the updated form of every active list to a temporary file of
// ctx.list_updates; the lists themselves are not touched. Clears ABORT.
// Throws IoError when a list cannot be read or its new version written.
void UPDATEBASELISTS(RunContext& ctx);

// Replaces the lists by their updated versions, all or none, keeping the
// previous versions as backups unless the settings say otherwise. Called
// once the result file is complete. A list that cannot be replaced is logged
// and thrown as IoError, the lists replaced before it put back.
void commit_list_updates(RunContext& ctx);

// Writes the updated form of a list, from its lines as read_list_lines gives
// them and the same lines as written (and their numbers in the file when
// given, for the log), to UPDATE_TABLE: only the counts are rewritten; texts
// and comments keep their letters as written, case included. Counts and
// totals are 64-bit; a sum beyond the largest is capped; a line with a
// number too large to keep is written as it was.
void UPDATE_BASE_WRDS(RunContext& ctx, const std::vector<std::string>& lines, const std::vector<std::string>& written,
                      TextWriter& UPDATE_TABLE, const std::vector<int32_t>* numbers = nullptr);

}  // namespace brixtel
