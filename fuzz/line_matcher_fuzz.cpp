// The line matcher: the fuzzed bytes are an input file, scanned against three
// fixed small lists; the first byte picks the tokenizer and "Ignore '<>'".
// No more types are found than the lists hold.
#include "FuzzBed.h"
#include "engine/LineMatcher.h"

using namespace brixtel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::FuzzBed bed;
  static const bool ready = [] {
    bed.write_lists();
    return true;
  }();
  (void)ready;
  const uint8_t mode = size > 0 ? data[0] : 0;
  bed.write("input.txt", data, size);
  RunContext& ctx = bed.ctx();
  ctx.settings.dialect = (mode & 1) ? Dialect::k32 : Dialect::k64;
  ctx.settings.Ignore_Angle = (mode & 2) != 0;
  fuzz::start_run(bed);
  PROCESS_FILE(ctx, bed.file("input.txt"));
  // Only the nine texts of the lists can have been found.
  if (ctx.state.COUNTERS.WRDS_IN_TREE > 9) __builtin_trap();
  if (ctx.state.COUNTERS.TOTAL_COUNT > static_cast<int32_t>(size)) __builtin_trap();
  return 0;
}
