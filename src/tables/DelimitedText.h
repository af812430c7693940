// A table as delimited text with LF line ends and one header row: TAB-
// separated with a TAB, CR or LF in a cell written as "\t", "\r" or "\n"
// (other characters, a backslash too, as they are, so that readers load the
// cells without unescaping), or RFC 4180 CSV with cells quoted where needed.
// Texts are written in UTF-8, numbers in plain digits with "." as the
// decimal point whatever the locale.
#pragma once

#include "core/RunSettings.h"
#include "io/TextFile.h"
#include "tables/Table.h"

namespace brixtel {

// Writes the table row after row to `out`, after its header row unless
// `header` is false. Throws IoError.
void write_delimited(const Table& table, TablesFormat format, TextWriter& out, bool header = true);

// ".tsv" or ".csv".
const char* table_extension(TablesFormat format);

}  // namespace brixtel
