// PROCESS_FILE, the file scan: rebuilds the search set, loads the input file's
// lines and runs the line matcher CLEANDATA on each line, counting every
// collocation found into the type trees for the current input file in line
// order. Lines may be scanned ahead on helper threads (RunSettings::threads).
#pragma once

#include <string>

#include "app/RunContext.h"

namespace brixtel {

// REQUIRES: ctx.state.G_FILENUM is the file's number and the result file is
// open. Throws IoError when a list or the input file cannot be read.
void PROCESS_FILE(RunContext& ctx, const std::string& FN);

}  // namespace brixtel
