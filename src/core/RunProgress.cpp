#include "core/RunProgress.h"

#include <algorithm>

namespace brixtel {

namespace {

constexpr auto kResend = std::chrono::milliseconds(500);
// The time left is guessed from the pace so far once this much has passed.
constexpr auto kFirstGuess = std::chrono::seconds(1);

}  // namespace

void OverallProgress::start(std::vector<int64_t> sizes, Clock::time_point now) {
  sizes_ = std::move(sizes);
  before_.assign(sizes_.size(), 0);
  int64_t total = 0;
  for (size_t i = 0; i < sizes_.size(); ++i) {
    before_[i] = total;
    total += std::max<int64_t>(sizes_[i], 0);
  }
  started_ = now;
  last_sent_ = now;
  permille_sent_ = -1;
  report_ = RunProgress{};
  report_.files = static_cast<int32_t>(sizes_.size());
  report_.bytes_total = total;
}

bool OverallProgress::advance(size_t index, double fraction, Clock::time_point now) {
  if (index >= sizes_.size()) return false;
  fraction = std::clamp(fraction, 0.0, 1.0);
  const auto done = before_[index] + static_cast<int64_t>(fraction * static_cast<double>(sizes_[index]));
  const auto file = static_cast<int32_t>(index + 1);
  const bool new_file = file > report_.file;
  report_.file = std::max(report_.file, file);
  report_.bytes_done = std::max(report_.bytes_done, done);
  const int64_t total = report_.bytes_total;
  // An empty run (all files empty) is measured by files instead.
  const double share = total > 0 ? static_cast<double>(report_.bytes_done) / static_cast<double>(total)
                                 : (static_cast<double>(index) + fraction) / static_cast<double>(sizes_.size());
  const auto permille = static_cast<int32_t>(share * 1000.0);
  report_.percent = std::max(report_.percent, permille / 10);
  const auto elapsed = now - started_;
  if (elapsed >= kFirstGuess && share > 0.0) {
    const double seconds = std::chrono::duration<double>(elapsed).count();
    // From whole byte counts where there are bytes, so that a half second
    // rounds alike in the 64-bit and the 32-bit (x87) builds.
    const double left = total > 0 ? seconds * static_cast<double>(total - report_.bytes_done) /
                                        static_cast<double>(report_.bytes_done)
                                  : seconds * (1.0 - share) / share;
    report_.seconds_left = static_cast<int32_t>(left + 0.5);
  }
  if (!new_file && permille <= permille_sent_ && now - last_sent_ < kResend) return false;
  permille_sent_ = std::max(permille_sent_, permille);
  last_sent_ = now;
  return true;
}

}  // namespace brixtel
