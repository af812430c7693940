// The analysis tables as one spreadsheet workbook (.xlsx): a sheet per table
// named after it, the header row bold and frozen, an auto-filter over every
// sheet, numbers stored as numbers and columns as wide as their texts.
#pragma once

#include <string>
#include <vector>

#include "tables/Table.h"

namespace brixtel {

// Throws IoError when the workbook cannot be written.
void write_workbook(const std::string& path, const std::vector<Table>& tables);

}  // namespace brixtel
