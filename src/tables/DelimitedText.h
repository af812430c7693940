// A table as delimited text with LF line ends and one header row: TAB-
// separated with a backslash, TAB, CR or LF in a cell written as "\\", "\t",
// "\r" or "\n" and a cell holding a quotation mark, an apostrophe or "#" in
// quotation marks, or RFC 4180 CSV with cells quoted where needed; either way
// the usual readers (R, pandas, Python's csv) load every row as written. A
// text cell that a spreadsheet would take for a formula (beginning with "=",
// "+", "-", "@", TAB or CR) gets a "'" in front and is quoted. Texts are
// written in UTF-8, numbers in plain digits with "." as the decimal point
// whatever the locale.
#pragma once

#include <functional>
#include <string_view>

#include "core/RunSettings.h"
#include "core/StopRequest.h"
#include "io/TextFile.h"
#include "tables/Table.h"

namespace brixtel {

// Writes the table row after row to `out`, after its header row unless
// `header` is false, looking at a stop every few hundred rows when given
// looks. Throws IoError, or StopReached.
void write_delimited(const Table& table, TablesFormat format, TextWriter& out, bool header = true,
                     PhaseLooks* looks = nullptr);
// The same to any taker of bytes, such as standard output.
using ByteSink = std::function<void(std::string_view bytes)>;
void write_delimited(const Table& table, TablesFormat format, const ByteSink& out, bool header = true,
                     PhaseLooks* looks = nullptr);

// ".tsv" or ".csv".
const char* table_extension(TablesFormat format);

}  // namespace brixtel
