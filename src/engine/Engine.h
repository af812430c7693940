// The profiling engine: owns one RunContext and drives a profiling run from
// the press of "Process Files" to its end. The window and the command line
// both talk to it through Host; it knows nothing of either.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Clock.h"
#include "core/Host.h"
#include "run/RunContext.h"

namespace brixtel {

// Raised after the node store has been found damaged: the message has been
// logged and the result file closed. The front end ends the program with a
// non-zero status; the scratch files are left where they are.
class FatalStop : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Names of the scratch files in the work folder. No run writes the first
// any more; it stays refused as an output name there, as older runs made it.
inline constexpr const char* kTempFileName = "temp$$$.dvp";
inline constexpr const char* kTreeFileName = "tree.dvp";

class Engine {
 public:
  // root: G_ROOT (ending in "/"); work_dir: folder of the scratch files
  // (ending in "/", or empty for the current folder).
  Engine(Host& host, std::string root, std::string work_dir = "");
  ~Engine();  // closes and deletes scratch files left open by an aborted run
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  RunContext& context() { return ctx_; }
  RunSettings& settings() { return ctx_.settings; }

  // One profiling run over the host's file list. True when it ended without
  // ABORT. Throws IoError (the run is abandoned) or FatalStop. A run stopped
  // through context().stop, or abandoned, leaves no result file of its own:
  // the file of that name stays as it was.
  bool PROCESS_FILESCLICK();

  // Whether the last run ended at a stop asked for through context().stop.
  bool stopped() const { return stopped_; }
  // The inputs the last run passed over as missing, not regular files or
  // unreadable (its log names each).
  const std::vector<std::string>& inputs_passed_over() const { return inputs_passed_over_; }
  // The numbers of the base lists the last run could not find (it logged
  // each as "... not found, cannot run" and did not start).
  const std::vector<int32_t>& lists_missing() const { return lists_missing_; }

  // A reader of each report's figures for the front end: from the moment a
  // report has loaded its lists (the figures and hits are whole then) it runs
  // on a thread of its own, beside the report writing the rest of the result
  // file, and the report waits for it before it ends. It may only read ctx.
  // An empty function: none.
  void set_report_reader(std::function<void(const RunContext& ctx)> reader) { report_reader_ = std::move(reader); }

  void SETUPRUN();
  bool FAILEDTOFINDFILE(const std::string& G_ROOT, const std::string& FILENAME);
  void CLEAN_FILE_LIST();
  bool GET_A_FILE(std::string& FN, int32_t& G_FILENUM);
  bool OPEN_SAVE_FILE();
  void CLOSE_TEMP_FILES();

  // Whether the scratch file of the node store is open (G_TREEFILE_OPEN).
  bool tree_file_open() const { return ctx_.store.file_open(); }

 private:
  // Finishes the commits and removes the temporary files that killed
  // programs left in the folders of the lists, the scratch files, the result
  // and its tables (run/FolderTidy.h).
  void tidy_run_folders();
  // True when an output of the run is a file the run reads, writes or keeps
  // (engine/OutputClash.h): the refusal is shown and logged, ABORT set, and
  // nothing written.
  bool refused_outputs();
  // The forms source of the settings opened for the run and handed to the
  // search set; none when they name none. Throws IoError.
  void open_run_forms(const RunSettings& settings);
  void run_files();
  // The whole run's progress set up over the sizes of the listed files.
  void start_run_progress();
  // The end of a stopped run: scratch files and the unfinished result gone,
  // " Stopped." logged.
  void end_stopped_run();
  // Why an input cannot be profiled ("not found", ...), or "" when it can.
  std::string input_problem(const std::string& name) const;
  // The report of the files scanned, its tables and concordance, then the
  // scratch files closed; once all that is done, the updated lists replace
  // the lists. later_report: not the run's first report (batch mode), whose
  // concordance rows are appended.
  void finish_report(bool later_report);
  // The file GET_A_FILE hands out next, or "" at the end of the list.
  std::string next_file(int32_t G_FILENUM) const;
  void log_error(const std::string& text) { ctx_.log.WRITE_MSG(text, "ERROR", 0); }
  // The damaged store's stop: scratch files closed and kept, message logged,
  // result file closed.
  [[noreturn]] void fatal_stop(const DamagedStoreError& damage);

  RunContext ctx_;
  bool stopped_ = false;
  std::vector<std::string> inputs_passed_over_;
  std::vector<int32_t> lists_missing_;
  int64_t words_before_report_ = 0;  // WHOLE_WORDS when the current report's files began
  std::function<void(const RunContext&)> report_reader_;
};

}  // namespace brixtel
