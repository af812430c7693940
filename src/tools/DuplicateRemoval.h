// "Remove duplicate collocations": writes a cleaned copy of the active lists
// ("BaseCollo_new.txt"), a copy of all lines read ("BaseCollo_org.txt") and the
// repeated lines dropped ("BaseCollo_dup.txt") into the work folder. The
// members of a repeated head that are not repeats themselves join the family
// that kept its first occurrence, after its members, in their order. The
// outputs are replaced whole at the end; a stop request
// (tools/StoppableTool.h) or a failure leaves the earlier ones as they were.
#pragma once

#include "run/RunContext.h"

namespace brixtel {

// Reads the list switches from ctx.settings, the lists from ctx.G_ROOT.
// Holds the work folder's run lock meanwhile; when another run holds it,
// logs why, sets ABORT and writes nothing (ABORT is cleared otherwise).
// Throws IoError.
void CLEANCOLLOCATIONS(RunContext& ctx);

}  // namespace brixtel
