// "clean": what killed programs left in folders, tidied on demand
// (run/FolderTidy.h): each folder named and the tables folders in it
// ("..._tables"), every file removed named in the log, and a line for a
// folder where nothing was left.
#pragma once

#include <string>
#include <vector>

#include "run/RunContext.h"

namespace brixtel {

void clean_folders(RunContext& ctx, const std::vector<std::string>& folders);

}  // namespace brixtel
