// Saving a run's analysis tables: the folder beside the result file (or the
// one asked for), a delimited file per table and, when asked for, the
// workbook, then the
// log's coverage line and the folder's name. Done by the run driver for each
// result file when RunSettings::save_tables is set.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "io/FileReplacement.h"
#include "io/FolderLock.h"
#include "figures/Keyness.h"
#include "run/RunContext.h"
#include "tables/ListCoverage.h"
#include "tables/RealisationsTable.h"
#include "tables/Table.h"
#include "tables/WorkbookThread.h"

namespace brixtel {

// The tables folder of result file `result`: "report_collo.txt" gives
// "report_collo_tables". tables_dir, when set, is the folder itself in a
// combined run and the folder holding each file's tables folder in batch mode.
std::string tables_folder(const std::string& result, const RunSettings& settings);

// The files SAVE_TABLES writes for result file `result`: a delimited file per
// table and, with RunSettings::save_workbook, the workbook, in its tables folder.
// realisations: the lists hold pattern entries, whose realisations are a table.
std::vector<std::string> tables_files(const std::string& result, const RunSettings& settings,
                                      bool realisations = false);

// Saves the tables of the run in ctx in one go, as the window's "Export
// tables..." does after a run. REQUIRES: WRITE_REPORT has run. Throws IoError
// when a file cannot be written.
void SAVE_TABLES(RunContext& ctx);

// The saving of one report's tables, in two steps so that the workbook is
// written on a second core while the report writes the rest of the result
// file: made once the report has loaded the lists (the run's figures are
// whole then), finished after the report. A job dropped unfinished leaves the
// tables folder as it was.
class TablesJob {
 public:
  // Takes the folder's lock and tidies the folder (run/FolderTidy.h), then
  // starts the workbook when one is asked for. REQUIRES: the lists are loaded, and nothing changes
  // the figures, the hits or ctx's settings until the job has finished or is
  // dropped. Throws IoError, also when another run is writing tables to the
  // folder.
  explicit TablesJob(RunContext& ctx);
  ~TablesJob();
  TablesJob(const TablesJob&) = delete;
  TablesJob& operator=(const TablesJob&) = delete;

  // Writes the delimited tables and waits for any workbook, looking at a
  // stop every few hundred rows. Throws IoError when a file cannot be
  // written, or StopReached.
  void write();
  // Puts all of them in place together, then logs the coverage line and the
  // folder. REQUIRES: write(). Throws IoError.
  void commit();
  // write() and commit().
  void finish() {
    write();
    commit();
  }

 private:
  // Takes the folder's lock, held until the job ends, so that two runs never
  // mix their tables. Throws IoError when another run holds it.
  void lock_folder();
  // Removes the folder when this job made it and it is empty.
  void remove_new_folder();

  RunContext& ctx_;
  std::vector<ListCoverage> coverage_;
  std::vector<KeynessRow> keyness_;  // read by the keyness table
  std::vector<RealisationRow> realisations_;  // read by the realisations table
  std::vector<Table> tables_;
  std::string folder_;
  bool made_folder_ = false;  // the folder did not exist before
  bool finished_ = false;
  FolderLock lock_;
  ReplacementSet replacements_;
  std::vector<FileReplacement*> outs_;  // one per file of tables_files, any workbook last
  std::unique_ptr<WorkbookThread> workbook_;  // none unless asked for; last: its thread reads the members above
};

}  // namespace brixtel
