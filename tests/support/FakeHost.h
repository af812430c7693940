// A recording host for engine tests: keeps the log pane as lines, answers
// questions from a queue and records message boxes and result names.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/Host.h"

namespace brixtel::test {

class FakeHost : public Host {
 public:
  int add_log_line(std::string_view text) override {
    pane.emplace_back(text);
    return static_cast<int>(pane.size()) - 1;
  }
  std::string log_line(int index) const override { return pane.at(static_cast<size_t>(index)); }
  void set_log_line(int index, std::string_view text) override { pane.at(static_cast<size_t>(index)) = text; }
  int log_line_count() const override { return static_cast<int>(pane.size()); }
  void set_progress(int percent) override { progress.push_back(percent); }
  void set_run_progress(const RunProgress& report) override { run_progress.push_back(report); }
  bool ask_ok_cancel(std::string_view text) override {
    questions.emplace_back(text);
    if (answers.empty()) return false;
    const bool answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void show_message(std::string_view text) override { messages.emplace_back(text); }
  std::vector<std::string> file_list() const override { return files; }
  void set_file_list(const std::vector<std::string>& lines) override { files = lines; }
  void add_result_name(std::string_view name) override { result_names.emplace_back(name); }

  std::vector<std::string> pane;
  std::vector<int> progress;
  std::vector<RunProgress> run_progress;
  std::vector<std::string> questions;
  std::deque<bool> answers;  // OK (true) or Cancel (false), in order; Cancel when empty
  std::vector<std::string> messages;
  std::vector<std::string> files;
  std::vector<std::string> result_names;
};

}  // namespace brixtel::test
