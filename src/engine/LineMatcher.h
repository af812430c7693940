// PROCESS_FILE, the file scan: brings the search set up to date, loads the
// input file's lines block by block and runs the line matcher CLEANDATA on each line,
// counting every collocation found into the type trees for the current input
// file in line order. Lines are scanned in chunks on helper threads where the
// machine has cores to spare (RunSettings::threads), and the next file of a
// run may be read and scanned while the current one is counted; the result is
// that of a scan on one thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "run/RunContext.h"
#include "scan/LineScanner.h"
#include "scan/ScanAhead.h"
#include "scan/UnicodeForm.h"

namespace brixtel {

class RunScan {
 public:
  explicit RunScan(RunContext& ctx);
  ~RunScan();
  RunScan(const RunScan&) = delete;
  RunScan& operator=(const RunScan&) = delete;

  // PROCESS_FILE of FN. next: the input file that comes after FN in this run
  // with nothing between the two that may change the lists or the character
  // classes, so it may be read and scanned meanwhile; "" for none.
  // REQUIRES: ctx.state.G_FILENUM is the file's number and the result file is
  // open. Throws IoError when a list or the input file cannot be read, and
  // StopReached at a block of lines once a stop has been asked for; after any
  // exception the scan is not used again.
  void PROCESS_FILE(const std::string& FN, const std::string& next);

 private:
  struct Block;
  struct InputFile;
  struct ScannedChunk;

  // Opens FN and queues its first blocks for scanning; a file that cannot be
  // read is marked so, for its turn.
  std::unique_ptr<InputFile> prepare(const std::string& FN);
  // Reads the file's next block and queues it for scanning. Throws IoError.
  void read_block(InputFile& file);
  void finish(InputFile& file);
  // Keeps the hit of collocation k of the chunk, `counted` in the type
  // trees, found in `line`, which begins at line_start in the file's text
  // and is line `line_index` (from 0) of the current file, input file `file`
  // of the hits. REQUIRES: the hits want it.
  void keep_hit(const ScannedChunk& chunk, size_t k, const ItemTrees::Counted& counted, std::string_view line,
                int64_t line_start, int64_t line_index, int32_t file);

  RunContext& ctx_;
  std::unique_ptr<InputFile> current_;
  std::unique_ptr<InputFile> ahead_;  // the next file, read and queued for scanning
  std::unique_ptr<UnicodeForm> form_;  // places of hits in Unicode lines, made when first needed
  // A line longer than a block, or across line ends a paragraph a block's
  // edge cuts, scanned piece by piece here.
  std::unique_ptr<LineScanner> stretch_;
  bool stretch_open_ = false;
  int64_t stretch_first_line_ = 0;  // its first line's index in the file
  ScanAhead scanners_;                // last: stopped before the files its jobs fill go
};

// PROCESS_FILE of one file with no file after it.
void PROCESS_FILE(RunContext& ctx, const std::string& FN);

}  // namespace brixtel
