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

struct lxw_workbook;  // the library's

namespace brixtel {

inline constexpr size_t kWorkbookFileColumns = 20;

// A workbook written in two steps: its sheets, row after row as the tables
// write them, then the close, in which the library compresses the sheets into
// the file: one call that cannot be cut short, seconds for large tables, but
// one that reads nothing of the tables. The library's temporary files go to
// the folder of the workbook. Throws IoError when the workbook cannot be
// written, with the library's reason and the system's.
class WorkbookWriter {
 public:
  // name: the file its errors name, when not path (a scratch file's).
  explicit WorkbookWriter(const std::string& path, const std::string& name = {});
  // Frees the workbook; one not closed is not written.
  ~WorkbookWriter();
  WorkbookWriter(const WorkbookWriter&) = delete;
  WorkbookWriter& operator=(const WorkbookWriter&) = delete;

  // A sheet per table. Once `dropped` is set (by another thread), or a stop
  // asked for through `stop` when given, the rows not yet written are left
  // out and false is returned: such a workbook is not to be closed.
  bool add_sheets(const std::vector<Table>& tables, const std::atomic<bool>& dropped, const StopRequest* stop);
  // Writes the file and reads it back (tables/WorkbookCheck.h). REQUIRES:
  // add_sheets returned true.
  void close();

 private:
  std::string path_;
  std::string name_;
  lxw_workbook* book_;
  std::vector<size_t> sheet_rows_;  // the rows of each sheet that hold a cell
};

// The workbook of the tables at path in one go: not written at all once
// `dropped` or the stop is set.
void write_workbook(const std::string& path, const std::vector<Table>& tables, const std::atomic<bool>& dropped,
                    const StopRequest* stop = nullptr);

}  // namespace brixtel
