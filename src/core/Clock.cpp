/*
 * Reads the system clock as local wall time, so values restart at midnight.
 */
#include "core/Clock.h"

#include <ctime>

namespace brixtel {

int32_t GETSECONDS() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

}  // namespace brixtel
