// The streams a command writes to: standard output carries the log pane,
// standard error the message boxes, questions, errors and the progress bar.
// Tests pass string streams.
#pragma once

#include <ostream>

namespace brixtel::cli {

struct CliIo {
  std::ostream& out;
  std::ostream& err;
  bool err_is_terminal = false;  // the progress bar is drawn only on a terminal
};

}  // namespace brixtel::cli
