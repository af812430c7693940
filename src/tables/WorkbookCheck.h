// Reading a finished workbook back. The library writes every part of a
// workbook to a temporary file first and does not check those writes, so one
// that failed (a full disk, a limit on a file's size) leaves a part cut short
// or with a stretch missing in a workbook it reports as written. Each part is
// read whole through its checksum; it must end with the end tag of the element
// it begins with, and sheet N must hold sheet_rows[N - 1] rows in order.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace brixtel {

// Throws IoError for `name` (the workbook path will be) naming the first part
// that is not whole.
void check_workbook(const std::string& path, const std::vector<size_t>& sheet_rows, const std::string& name);

}  // namespace brixtel
