/*
 * Turns the system's local time into seconds since midnight, dropping the date.
 */
#include "core/Clock.h"

#include <ctime>

#include "io/Env.h"

namespace brixtel {

int32_t GETSECONDS() {
  const std::tm local = Env::system().local_time(std::time(nullptr));
  return local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
}

}  // namespace brixtel
