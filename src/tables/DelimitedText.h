// A table as delimited text with LF line ends and one header row: TAB-
// separated with a TAB, CR or LF in a cell written as "\t", "\r" or "\n"
// (other characters, a backslash too, as they are, so that readers load the
// cells without unescaping), or RFC 4180 CSV with cells quoted where needed.
#pragma once

#include <string>

#include "core/RunSettings.h"
#include "tables/Table.h"

namespace brixtel {

std::string delimited_text(const Table& table, TablesFormat format);

// ".tsv" or ".csv".
const char* table_extension(TablesFormat format);

}  // namespace brixtel
