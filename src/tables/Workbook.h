// The analysis tables as one spreadsheet workbook (.xlsx): a sheet per table
// named after it, the header row bold and frozen, an auto-filter over every
// sheet, numbers stored as numbers and columns as wide as their texts.
// A sheet has the per-file columns of its table only when the run had at
// most kWorkbookFileColumns input files: beyond that they make the workbook
// many times larger and slower to write than all else, and a sheet that
// wide is of little use; the delimited tables always have them. Likewise a
// sheet holds at most the first 1,048,575 rows of its table, all a sheet
// can hold.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

#include "core/StopRequest.h"
#include "tables/Table.h"

namespace brixtel {

inline constexpr size_t kWorkbookFileColumns = 20;

// Once `dropped` is set (by another thread), or a stop asked for through
// `stop` when given, the rows not yet written are left out and the workbook
// is not written at all. The library's
// temporary files go to the folder of path. Throws IoError when the workbook
// cannot be written, with the library's reason and the system's.
void write_workbook(const std::string& path, const std::vector<Table>& tables, const std::atomic<bool>& dropped,
                    const StopRequest* stop = nullptr);

}  // namespace brixtel
