/*
 * Keeps the run's messages in pane_ and prints them to out with a delay, while errors, boxes and
 * the progress bar go to err. printed_ marks how far pane_ has been written, so each line goes out
 * once and finish() must be called to release the last ones.
 */
#include "cli/CliHost.h"

namespace brixtel::cli {

namespace {

constexpr int kBarWidth = 40;

}  // namespace

int CliHost::append(std::string_view text) {
  pane_.emplace_back(text);
  return static_cast<int>(pane_.size()) - 1;
}

int CliHost::add_log_line(std::string_view text) {
  // Only the newest message line can still be continued, so every line
  // before this one is final.
  print_lines_before(pane_.size());
  // Shown on err at once, because the line reaches out only with a later message or finish().
  if (text.starts_with("ERROR") || text.starts_with("WARNING")) {
    write_box(text);
    io_.err << '\n';
    io_.err.flush();
  }
  return append(text);
}

int CliHost::add_progress_line(std::string_view text) { return append(text); }

void CliHost::print_lines_before(size_t end) {
  if (printed_ >= end) return;
  clear_bar();
  for (; printed_ < end; ++printed_) io_.out << pane_[printed_] << '\n';
  io_.out.flush();
}

void CliHost::finish() {
  print_lines_before(pane_.size());
  clear_bar();
}

void CliHost::set_progress(int percent) {
  if (!io_.err_is_terminal || percent == bar_percent_) return;
  bar_percent_ = percent < 0 ? 0 : (percent > 100 ? 100 : percent);
  // Rounds down: 99% fills 39 of the 40 cells.
  const int filled = bar_percent_ * kBarWidth / 100;
  io_.err << "\r[" << std::string(static_cast<size_t>(filled), '#')
          << std::string(static_cast<size_t>(kBarWidth - filled), ' ') << "] " << bar_percent_ << "%";
  io_.err.flush();
}

void CliHost::clear_bar() {
  if (bar_percent_ < 0) return;
  // The bar takes up to 47 columns, "[", 40 cells, "] " and "100%", so 48 blanks cover it.
  io_.err << '\r' << std::string(kBarWidth + 8, ' ') << '\r';
  io_.err.flush();
  // -1 means that no bar is on screen, so the next set_progress draws it again even at the same
  // percentage.
  bar_percent_ = -1;
}

void CliHost::write_box(std::string_view text) {
  clear_bar();
  for (const char c : text) io_.err << (c == '\r' ? '\n' : c);
}

bool CliHost::ask_ok_cancel(std::string_view text) {
  write_box(text);
  io_.err << (answer_ok_ ? " [OK]\n" : " [Cancel]\n");
  io_.err.flush();
  return answer_ok_;
}

void CliHost::show_message(std::string_view text) {
  write_box(text);
  io_.err << '\n';
  io_.err.flush();
}

}  // namespace brixtel::cli
