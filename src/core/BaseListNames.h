// Which base lists a run reads and the names it reads them by.
#pragma once

#include <cstdint>
#include <string>

#include "core/RunSettings.h"
#include "core/RunState.h"

namespace brixtel {

// The file name of base list N as the readers build it: G_ROOT + "Basecollo" + N + ".txt".
inline std::string base_list_name(const std::string& G_ROOT, int32_t N) {
  return G_ROOT + "Basecollo" + std::to_string(N) + ".txt";
}

// Whether list N takes part: lists 1 to 3 follow their switches, 4 and above always.
inline bool list_active(const FLAGS_REC& flags, int32_t N) {
  if (N == 1) return flags.BASEONE;
  if (N == 2) return flags.BASETWO;
  if (N == 3) return flags.BASETHREE;
  return true;
}

// The same, as the settings' switches say before a run sets its flags.
inline bool list_active(const RunSettings& settings, int32_t N) {
  if (N == 1) return settings.Basewrd1_on;
  if (N == 2) return settings.Basewrd2_on;
  if (N == 3) return settings.Basewrd3_on;
  return true;
}

}  // namespace brixtel
