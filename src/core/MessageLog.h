// WRITE_MSG, the message log: every module reports through it. A message goes to
// the log pane and, while the result file is open, into that file as well.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/Host.h"
#include "io/TextFile.h"

namespace brixtel {

class MessageLog {
 public:
  // outfile: the run's result file; mirrored into while it holds an open file.
  MessageLog(Host& host, std::optional<TextWriter>& outfile) : host_(host), outfile_(outfile) {}

  // COUNT -1 continues the line last added by WRITE_MSG; otherwise the line
  // M_TYPE + " " + MSG is added, followed by COUNT blank lines.
  void WRITE_MSG(std::string_view MSG, std::string_view M_TYPE, int32_t COUNT);

  // A pane line added directly (progress lines): never mirrored.
  void add_pane_line(std::string_view text) { host_.add_progress_line(text); }

  Host& host() { return host_; }

 private:
  bool mirroring() const { return outfile_.has_value() && outfile_->is_open(); }

  Host& host_;
  std::optional<TextWriter>& outfile_;
  int G_DISPLAY_VAR = -1;  // index of the pane line WRITE_MSG last added
};

}  // namespace brixtel
