// The front end's reader of a report's figures, run on a thread of its own
// while the report writes the rest of the result file (Engine's
// set_report_reader). Made once the report has loaded its lists; waited for
// before the report ends, also when the report fails or is stopped.
#pragma once

#include <exception>
#include <functional>
#include <thread>

#include "run/RunContext.h"

namespace brixtel {

class ReportReader {
 public:
  // Starts read(ctx). REQUIRES: nothing changes what it reads of ctx until
  // it has been waited for.
  ReportReader(const std::function<void(const RunContext&)>& read, const RunContext& ctx);
  ~ReportReader();  // waits for the reader
  ReportReader(const ReportReader&) = delete;
  ReportReader& operator=(const ReportReader&) = delete;

  // Waits for the reader; throws what it threw.
  void finish();

 private:
  std::exception_ptr error_;
  std::thread thread_;  // last: it starts once error_ is made
};

}  // namespace brixtel
