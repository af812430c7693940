// The engine's Host in the main window: the log pane ("Progress"), the
// progress bar, the file list, the result-name pane and the message boxes.
// The engine calls it from the worker thread of a run (or from the UI thread
// itself); every call reaches the widgets on the UI thread. Questions wait for
// the UI thread. The file list of a job is taken when the job starts, so the
// engine never waits for a busy UI thread to read it. Progress is queued, and
// the log pane's lines from the worker are gathered and shown in batches a few
// times a second, so a run that logs fast is not slowed by the pane.
#pragma once

#include <QString>
#include <QtGlobal>
#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/Host.h"

class QLabel;
class QObject;
class QPlainTextEdit;
class QProgressBar;

namespace brixtel {

class FileListPane;
class MessageBoxes;

class WindowHost : public Host {
 public:
  struct Panes {
    QPlainTextEdit& log;      // "Progress"
    QProgressBar& bar;        // ProgressBar1
    FileListPane& files;      // ListFiles
    QPlainTextEdit& results;  // memoSaveFiles
    QProgressBar& overall;    // the whole run's bar
    QLabel& run_line;         // "File 3 of 100 — 1.2 of 63.2 MB — about 40 s left"
  };

  // ui: an object living on the UI thread; ui, the panes and boxes must
  // outlive this host.
  WindowHost(QObject& ui, Panes panes, MessageBoxes& boxes) : ui_(ui), panes_(panes), boxes_(boxes) {}

  // The log pane's lines are kept here as the engine wrote them, so a line
  // that a message continues keeps its exact bytes.
  int add_log_line(std::string_view text) override;
  std::string log_line(int index) const override;
  void set_log_line(int index, std::string_view text) override;
  int log_line_count() const override { return static_cast<int>(lines_.size()); }
  // A scan's "Line: N" lines fold into one that counts up: each replaces the
  // one before it while no other line came between.
  int add_progress_line(std::string_view text) override;

  void set_progress(int percent) override;
  void set_run_progress(const RunProgress& progress) override;

  // Once a stop has been asked for, questions are answered Cancel and
  // messages are not shown.
  bool ask_ok_cancel(std::string_view text) override;
  void show_message(std::string_view text) override;

  // On the UI thread the pane's lines; on the engine's, the job's list (see
  // job_starting), which set_file_list also changes.
  std::vector<std::string> file_list() const override;
  void set_file_list(const std::vector<std::string>& lines) override;
  // Shows the result being made in the result-name pane (a batch run's, one
  // a file); the window gives the pane its name back when the run ends.
  void add_result_name(std::string_view name) override;

  // Called on the UI thread when the work in progress is to end (the engine
  // is told through its own stop request).
  void request_stop() { stop_requested_ = true; }
  // Called on the UI thread before a job starts: no stop asked for, and the
  // file list the job reads is the pane's now (the pane is not editable
  // while a job runs).
  void job_starting();
  // The warnings the job in progress or ended last logged ("WARNING ..."
  // lines), without their "WARNING ". REQUIRES: no job is working.
  const std::vector<std::string>& job_warnings() const { return warnings_; }
  // Shows the log lines and progress gathered so far. REQUIRES: called on
  // the UI thread.
  void show_pending();

 private:
  struct PaneEdit {
    int index;  // the line replaced, or -1 for a line added
    QString text;
    bool first;  // an added line that is the pane's first
  };
  // Shows edit with the next batch, or at once on the UI thread.
  void queue_edit(PaneEdit edit);
  // After a change to what is pending: shows it at once on the UI thread,
  // else makes sure a batch is on its way. lock holds pending_mutex_.
  void schedule_pending(std::unique_lock<std::mutex>& lock);

  template <class Fn>
  void wait_for_ui(Fn&& fn) const;
  template <class Fn>
  void post_to_ui(Fn&& fn) const;

  QObject& ui_;
  Panes panes_;
  MessageBoxes& boxes_;
  std::vector<std::string> lines_;  // REQUIRES: touched by the engine's thread only
  std::vector<std::string> warnings_;  // as lines_, and read between jobs
  std::vector<std::string> job_files_;  // written between jobs on the UI thread, during one by the engine's
  int last_percent_ = -1;           // the bar's value last sent
  bool counting_lines_ = false;     // the last line is a "Line: N" line; touched as lines_ is
  std::atomic<bool> stop_requested_ = false;
  std::mutex pending_mutex_;
  // Guarded by pending_mutex_: what the worker has sent since the last batch
  // (of the bars and the run line only the latest values), and whether a
  // batch is on its way.
  std::vector<PaneEdit> pending_;
  std::optional<int> pending_percent_;
  std::optional<RunProgress> pending_run_progress_;
  bool flush_due_ = false;
};

}  // namespace brixtel
