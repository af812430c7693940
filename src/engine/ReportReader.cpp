/*
 * Carries an exception from the reading thread over to the caller of finish().
 */
#include "engine/ReportReader.h"

namespace brixtel {

ReportReader::ReportReader(const std::function<void(const RunContext&)>& read, const RunContext& ctx)
    : thread_([this, &read, &ctx] {
        try {
          read(ctx);
        } catch (...) {
          error_ = std::current_exception();
        }
      }) {}

ReportReader::~ReportReader() {
  // No longer joinable after finish(); on other paths this waits and error_ is dropped.
  if (thread_.joinable()) thread_.join();
}

void ReportReader::finish() {
  thread_.join();
  if (error_) std::rethrow_exception(error_);
}

}  // namespace brixtel
