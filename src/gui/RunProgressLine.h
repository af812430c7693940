// The line under the window's overall bar that tells where a run is:
// "File 3 of 100 — 1.2 of 63.2 MB — about 40 s left".
#pragma once

#include <QString>

#include "core/RunProgress.h"

namespace brixtel {

// Sizes in KB, MB or GB (of 1000) as the run's total asks, one decimal; the
// time left only once it can be told, in seconds, minutes or hours.
QString run_progress_line(const RunProgress& progress);

}  // namespace brixtel
