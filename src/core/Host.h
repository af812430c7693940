// What the engine needs from its front end (the window or the command line):
// the log pane, progress, questions and message boxes, the file list and the
// "File to save a result as" pane. The engine calls it from one thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/RunProgress.h"

namespace brixtel {

class Host {
 public:
  virtual ~Host() = default;

  // The log pane ("Progress"): add a line at the end and get its index; read
  // and replace a line (for a message that continues an earlier line).
  virtual int add_log_line(std::string_view text) = 0;
  virtual std::string log_line(int index) const = 0;
  virtual void set_log_line(int index, std::string_view text) = 0;
  virtual int log_line_count() const = 0;
  // A progress line of the log pane ("Start...", "Line: N"): added like any
  // other line, but never continued by a later message.
  virtual int add_progress_line(std::string_view text) { return add_log_line(text); }

  // The progress bar, 0 to 100.
  virtual void set_progress(int percent) = 0;
  // The progress of the whole run; sent when it has moved on (see
  // OverallProgress). A front end without an overall bar lets it go.
  virtual void set_run_progress(const RunProgress& progress) { static_cast<void>(progress); }

  // A confirmation with OK and Cancel; true for OK.
  virtual bool ask_ok_cancel(std::string_view text) = 0;
  // A message box with one OK button.
  virtual void show_message(std::string_view text) = 0;

  // The "Files to process" pane, one name a line.
  virtual std::vector<std::string> file_list() const = 0;
  virtual void set_file_list(const std::vector<std::string>& lines) = 0;

  // A line added to the "File to save a result as" pane.
  virtual void add_result_name(std::string_view name) = 0;
};

}  // namespace brixtel
