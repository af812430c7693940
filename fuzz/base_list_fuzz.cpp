// Base list parsing: the fuzzed bytes are the one list of a run over a fixed
// text. The search set takes its entries, the loading parses its families
// against what the scan found, and the update rewrites it with the counts.
#include "FuzzBed.h"
#include "baselists/LoadBaseLists.h"
#include "baselists/UpdateBaseLists.h"
#include "engine/LineMatcher.h"

using namespace brixtel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::FuzzBed bed;
  static const bool ready = [] {
    bed.ctx().settings.Basewrd2_on = false;
    bed.ctx().settings.Basewrd3_on = false;
    bed.write("essay.txt", fuzz::kText);
    return true;
  }();
  (void)ready;
  bed.write("BaseCollo1.txt", data, size);
  fuzz::start_run(bed);
  RunContext& ctx = bed.ctx();
  PROCESS_FILE(ctx, bed.file("essay.txt"));
  READBASELISTS(ctx);
  ctx.state.FLAGS.ZERO_BASE = size % 2 == 1;
  UPDATEBASELISTS(ctx);
  return 0;
}
