// The workbook of a run's tables, written on a thread of its own into a
// scratch file beside it while the run goes on. Its rows read the run's
// tables, so a job dropped during them waits for the next row. Its close,
// in which the library compresses the sheets, reads nothing of the run's and
// may take seconds: a job dropped then goes without waiting. The scratch file
// is removed at once (when the library has made it) and again when the close
// ends or the process exits, and the thread ends on its own.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/StopRequest.h"
#include "tables/Table.h"

namespace brixtel {

class WorkbookThread {
 public:
  // Starts writing. REQUIRES: tables and stop outlive this object, and the
  // tables do not change meanwhile.
  // The workbook's errors name `workbook`, the file the scratch file becomes.
  WorkbookThread(std::string scratch, const std::string& workbook, const std::vector<Table>& tables,
                 const StopRequest& stop);
  // Drops the workbook: leaves out the rest of the rows or goes without the close.
  ~WorkbookThread();
  WorkbookThread(const WorkbookThread&) = delete;
  WorkbookThread& operator=(const WorkbookThread&) = delete;

  // Waits for the workbook, looking at the stop every few milliseconds; the
  // scratch file's name. Throws what writing it threw, or StopReached (the
  // close is then gone without).
  const std::string& finished();

  // For tests: called on the thread just before the close, which it holds
  // while it runs. Set while no workbook is written.
  static void set_close_hook(std::function<void()> hook);
  // Removes folder, if empty then, once every close that a job went without
  // has ended: on Windows their files keep the folder of the workbook.
  static void remove_after_closes(const std::string& folder);
  // For tests: waits until every close that a job went without has ended.
  static void wait_for_closes_gone_without();

 private:
  struct Shared;

  // Drops the workbook; true when the thread is in its close and may be left.
  bool drop();

  std::shared_ptr<Shared> shared_;
  const StopRequest& stop_;
  std::thread thread_;
};

}  // namespace brixtel
