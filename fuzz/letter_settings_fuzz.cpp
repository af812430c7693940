// The letter settings file: the fuzzed bytes are "tolvane.txt". The class
// table it gives must leave code 0 and the codes above "z" unclassified, and
// a scan of a fixed text runs with it under both tokenizers.
#include "FuzzBed.h"
#include "engine/LineMatcher.h"

using namespace brixtel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::FuzzBed bed;
  static const bool ready = [] {
    bed.write_lists();
    bed.write("essay.txt", fuzz::kText);
    return true;
  }();
  (void)ready;
  bed.write("tolvane.txt", data, size);
  for (const Dialect dialect : {Dialect::k64, Dialect::k32}) {
    bed.ctx().settings.dialect = dialect;
    bed.ctx().settings.Ignore_Angle = size % 2 == 1;
    fuzz::start_run(bed);
    const G_VALID_CHARS_TYPE& table = bed.ctx().G_VALID_CHARS;
    if (table.classes[0] != 0) __builtin_trap();
    for (unsigned code = 'z' + 1; code < 256; ++code)
      if (table.classes[code] != 0) __builtin_trap();
    PROCESS_FILE(bed.ctx(), bed.file("essay.txt"));
  }
  return 0;
}
