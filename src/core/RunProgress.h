// The progress of a whole run over its files, as the front end shows it
// beside the per-file bar: which file, how many bytes of all, the time left.
// OverallProgress computes it from the scan's place in each file; the engine
// hands each report that moved on to Host::set_run_progress.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace brixtel {

struct RunProgress {
  int32_t file = 0;   // the file being scanned, from 1
  int32_t files = 0;  // the files of the run
  int64_t bytes_done = 0;
  int64_t bytes_total = 0;
  int32_t percent = 0;        // of the whole run, 0 to 100
  int32_t seconds_left = -1;  // -1 while it is too early to tell
};

class OverallProgress {
 public:
  using Clock = std::chrono::steady_clock;

  // A run over files of these sizes in bytes starts at now.
  void start(std::vector<int64_t> sizes, Clock::time_point now);
  // The scan of file index (from 0) has got through fraction (0 to 1) of it.
  // True when the report has moved on enough to be shown again: by a tenth
  // of a percent, to another file, or after half a second. The report never
  // goes back.
  bool advance(size_t index, double fraction, Clock::time_point now);
  const RunProgress& report() const { return report_; }

 private:
  std::vector<int64_t> sizes_;
  std::vector<int64_t> before_;  // bytes of the files before each
  Clock::time_point started_;
  Clock::time_point last_sent_;
  int32_t permille_sent_ = -1;
  RunProgress report_;
};

}  // namespace brixtel
