// Saving a run's analysis tables: the folder beside the result file (or the
// one asked for), a delimited file per table and the workbook, then the
// log's coverage line and the folder's name. Called by the run driver after
// each result file when RunSettings::save_tables is set.
#pragma once

#include <string>
#include <vector>

#include "run/RunContext.h"

namespace brixtel {

// The tables folder of result file `result`: "report_collo.txt" gives
// "report_collo_tables". tables_dir, when set, is the folder itself in a
// combined run and the folder holding each file's tables folder in batch mode.
std::string tables_folder(const std::string& result, const RunSettings& settings);

// The files SAVE_TABLES writes for result file `result`: a delimited file per
// table and the workbook, in its tables folder.
std::vector<std::string> tables_files(const std::string& result, const RunSettings& settings);

// REQUIRES: WRITE_REPORT has run. Throws IoError when a file cannot be written.
void SAVE_TABLES(RunContext& ctx);

}  // namespace brixtel
