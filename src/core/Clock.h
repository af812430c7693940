// GETSECONDS: the local time of day in whole seconds, the run's clock.
#pragma once

#include <cstdint>

namespace brixtel {

// Seconds since local midnight, 0 to 86399; fractions are dropped.
int32_t GETSECONDS();

}  // namespace brixtel
