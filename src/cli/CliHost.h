// The command line's Host: the log pane goes to standard output one line per
// pane line, exactly as the pane would hold it; message boxes and questions
// go to standard error, and the progress bar too when that is a terminal;
// so do error and warning lines of the log ("ERROR ...", "WARNING ..."), as
// they are added.
// A pane line is printed once it can no longer change, that is once a later
// message line has been added (a continuing message extends the last message
// line); the rest is printed by finish().
#pragma once

#include <string>
#include <vector>

#include "core/Host.h"
#include "cli/CliIo.h"

namespace brixtel::cli {

class CliHost : public Host {
 public:
  // answer_ok: the answer to every OK/Cancel question.
  CliHost(CliIo& io, bool answer_ok) : io_(io), answer_ok_(answer_ok) {}
  ~CliHost() override { finish(); }
  CliHost(const CliHost&) = delete;
  CliHost& operator=(const CliHost&) = delete;

  int add_log_line(std::string_view text) override;
  int add_progress_line(std::string_view text) override;
  std::string log_line(int index) const override { return pane_.at(static_cast<size_t>(index)); }
  void set_log_line(int index, std::string_view text) override { pane_.at(static_cast<size_t>(index)) = text; }
  int log_line_count() const override { return static_cast<int>(pane_.size()); }

  void set_progress(int percent) override;
  bool ask_ok_cancel(std::string_view text) override;
  void show_message(std::string_view text) override;

  std::vector<std::string> file_list() const override { return files_; }
  void set_file_list(const std::vector<std::string>& lines) override { files_ = lines; }
  void add_result_name(std::string_view name) override { result_names_.emplace_back(name); }
  const std::vector<std::string>& result_names() const { return result_names_; }

  // Prints the pane lines not yet printed and takes the progress bar away.
  void finish();

 private:
  int append(std::string_view text);
  void print_lines_before(size_t end);
  void clear_bar();
  // A box's text on standard error, its line breaks (CR) as new lines.
  void write_box(std::string_view text);

  CliIo& io_;
  bool answer_ok_;
  std::vector<std::string> pane_;
  size_t printed_ = 0;  // pane lines 0 to printed_ - 1 are on standard output
  std::vector<std::string> files_;
  std::vector<std::string> result_names_;
  int bar_percent_ = -1;  // the percentage drawn, -1 while no bar is shown
};

}  // namespace brixtel::cli
