/*
 * Carries an engine's log lines, progress and questions from its thread to the widgets. Log text
 * is stored at once in lines_, while the matching pane edits and the latest progress values gather
 * under pending_mutex_ until show_pending takes them all on the UI thread. Questions and messages
 * block the caller until the UI thread has dealt with them; file names and result names are posted
 * without waiting. Calls made on the UI thread itself take effect directly. job_starting must come
 * before each job, as it resets the per-job state.
 */
#include "gui/WindowHost.h"

#include <QLabel>
#include <QMetaObject>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QThread>
#include <QTimer>

#include <utility>

#include "gui/FileListPane.h"
#include "gui/MessageBoxes.h"
#include "gui/QtText.h"
#include "gui/RunProgressLine.h"

namespace brixtel {

namespace {

// The log pane shows the worker's lines at most this often.
constexpr int kLogIntervalMs = 200;
constexpr std::string_view kLineCount = "Line: ";
constexpr std::string_view kWarning = "WARNING ";

// An empty document already holds one block, so the first line must not insert another: a blank
// line would lead the pane and every index in lines_ would be one block off.
void append_pane_line(QPlainTextEdit& pane, const QString& text, bool first) {
  QTextCursor cursor(pane.document());
  cursor.movePosition(QTextCursor::End);
  if (!first) cursor.insertBlock();
  cursor.insertText(text);
}

// Selects the block's text without its separator, so the insertion replaces just that line. Block
// numbers match the indices of lines_ only while no logged text contains a line break.
void replace_pane_line(QPlainTextEdit& pane, int index, const QString& text) {
  QTextCursor cursor(pane.document()->findBlockByNumber(index));
  cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
  cursor.insertText(text);
}

}  // namespace

// A blocking queued call to the caller's own thread would deadlock, hence the direct call there.
// As the caller waits, fn may capture its locals by reference.
template <class Fn>
void WindowHost::wait_for_ui(Fn&& fn) const {
  if (QThread::currentThread() == ui_.thread()) {
    fn();
  } else {
    QMetaObject::invokeMethod(&ui_, std::forward<Fn>(fn), Qt::BlockingQueuedConnection);
  }
}

// From another thread this returns before fn has run, so fn must own what it captures or refer to
// things that outlive the call.
template <class Fn>
void WindowHost::post_to_ui(Fn&& fn) const {
  if (QThread::currentThread() == ui_.thread()) {
    fn();
  } else {
    QMetaObject::invokeMethod(&ui_, std::forward<Fn>(fn), Qt::QueuedConnection);
  }
}

void WindowHost::schedule_pending(std::unique_lock<std::mutex>& lock) {
  if (QThread::currentThread() == ui_.thread()) {
    // show_pending locks the same mutex, which is not recursive, so it must be released first.
    lock.unlock();
    show_pending();
    return;
  }
  // One batch serves everything queued before it runs: 50 lines within the interval start one
  // timer, not 50.
  if (flush_due_) return;
  flush_due_ = true;
  QMetaObject::invokeMethod(
      &ui_, [this] { QTimer::singleShot(kLogIntervalMs, &ui_, [this] { show_pending(); }); },
      Qt::QueuedConnection);
}

void WindowHost::queue_edit(PaneEdit edit) {
  std::unique_lock lock(pending_mutex_);
  pending_.push_back(std::move(edit));
  schedule_pending(lock);
}

void WindowHost::show_pending() {
  std::vector<PaneEdit> edits;
  std::optional<int> percent;
  std::optional<RunProgress> run_progress;
  {
    // Everything is moved out under the lock and shown after it, so the worker can go on queueing
    // while the widgets update. flush_due_ is cleared in the same step; an edit that comes later
    // therefore schedules a batch of its own and is not left waiting.
    const std::lock_guard lock(pending_mutex_);
    edits.swap(pending_);
    percent = std::exchange(pending_percent_, std::nullopt);
    run_progress = std::exchange(pending_run_progress_, std::nullopt);
    flush_due_ = false;
  }
  if (!edits.empty()) {
    // One edit of the document for the whole batch, so the pane lays out
    // only the lines it shows instead of each line as it comes, and one
    // scroll to the end.
    QTextCursor batch(panes_.log.document());
    batch.beginEditBlock();
    for (const PaneEdit& edit : edits) {
      if (edit.index < 0) {
        append_pane_line(panes_.log, edit.text, edit.first);
      } else {
        replace_pane_line(panes_.log, edit.index, edit.text);
      }
    }
    batch.endEditBlock();
    panes_.log.verticalScrollBar()->setValue(panes_.log.verticalScrollBar()->maximum());
  }
  if (percent) panes_.bar.setValue(*percent);
  if (run_progress) {
    panes_.overall.setValue(run_progress->percent);
    panes_.run_line.setText(run_progress_line(*run_progress));
  }
}

// After "Line: 100", a following "Line: 200" overwrites it and returns the same index; with
// another line in between, it is added as a new one.
int WindowHost::add_progress_line(std::string_view text) {
  const bool line_count = text.substr(0, kLineCount.size()) == kLineCount;
  if (line_count && counting_lines_) {
    const int last = log_line_count() - 1;
    set_log_line(last, text);
    return last;
  }
  const int added = add_log_line(text);
  // Set only after add_log_line, which clears the flag for every line it adds.
  counting_lines_ = line_count;
  return added;
}

int WindowHost::add_log_line(std::string_view text) {
  counting_lines_ = false;
  if (text.substr(0, kWarning.size()) == kWarning) warnings_.emplace_back(text.substr(kWarning.size()));
  const bool first = lines_.empty();
  lines_.emplace_back(text);
  queue_edit({-1, from_bytes(text), first});
  return static_cast<int>(lines_.size()) - 1;
}

std::string WindowHost::log_line(int index) const { return lines_.at(static_cast<size_t>(index)); }

// at() throws on an index out of range before anything is queued, so the pane never gets an edit
// that lines_ lacks.
void WindowHost::set_log_line(int index, std::string_view text) {
  lines_.at(static_cast<size_t>(index)) = text;
  queue_edit({index, from_bytes(text), false});
}

// For the values 5, 5, 5, 6 only the first 5 and the 6 are sent. job_starting sets last_percent_
// to -1, so a new job's opening 0 gets through as well.
void WindowHost::set_progress(int percent) {
  // A scan reports every line; only changes of the bar's value go to the UI.
  if (percent == last_percent_) return;
  last_percent_ = percent;
  std::unique_lock lock(pending_mutex_);
  pending_percent_ = percent;
  schedule_pending(lock);
}

void WindowHost::set_run_progress(const RunProgress& progress) {
  std::unique_lock lock(pending_mutex_);
  pending_run_progress_ = progress;
  schedule_pending(lock);
}

bool WindowHost::ask_ok_cancel(std::string_view text) {
  bool ok = false;
  wait_for_ui([&] {
    show_pending();  // the box comes after the lines logged before it
    // The stop flag is read on the UI thread, so a stop asked for while this call was still queued
    // also suppresses the box.
    ok = !stop_requested_ && boxes_.ask_ok_cancel(from_bytes(text));
  });
  return ok;
}

void WindowHost::show_message(std::string_view text) {
  wait_for_ui([&] {
    show_pending();
    if (!stop_requested_) boxes_.show_message(from_bytes(text));
  });
}

// lines_ is kept, so log indices run on from one job to the next. REQUIRES: the UI thread, since
// elsewhere file_list() would return the old job_files_.
void WindowHost::job_starting() {
  stop_requested_ = false;
  warnings_.clear();
  last_percent_ = -1;
  job_files_ = file_list();
}

std::vector<std::string> WindowHost::file_list() const {
  if (QThread::currentThread() != ui_.thread()) return job_files_;
  std::vector<std::string> names;
  for (const QString& name : panes_.files.names()) names.push_back(to_bytes(name));
  return names;
}

void WindowHost::set_file_list(const std::vector<std::string>& lines) {
  // The job's copy changes at once, so the engine's next file_list() sees the new names even if
  // the pane has not been updated yet.
  if (QThread::currentThread() != ui_.thread()) job_files_ = lines;
  QStringList names;
  for (const std::string& line : lines) names << from_bytes(line);
  post_to_ui([&pane = panes_.files, names] { pane.set_names(names); });
}

void WindowHost::add_result_name(std::string_view name) {
  // The name is converted before posting because the view may no longer be valid when the lambda
  // runs. setPlainText replaces the pane's content, so only the latest name shows.
  post_to_ui([&pane = panes_.results, line = from_bytes(name)] { pane.setPlainText(line); });
}

}  // namespace brixtel
