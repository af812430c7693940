#include "scan/LineMatcher.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "io/IoError.h"
#include "io/Text.h"
#include "io/TextFile.h"
#include "scan/InputLines.h"
#include "scan/LineScanner.h"
#include "scan/ScanAhead.h"
#include "scan/TextList.h"

namespace brixtel {

namespace {

constexpr size_t kChunkLines = 1024;  // lines scanned as one job
constexpr size_t kMaxChunksAhead = 64;

struct FileTotals {
  int32_t TOTAL_LINES = 0;
  int32_t TOTAL_WORDS = 0;
  int32_t TOTAL_COLLOS = 0;
};

// What scanning a run of lines found: the collocations in line order, and for
// each line the number found up to its end.
struct ScannedChunk {
  int32_t words = 0;
  TextList found;
  std::vector<uint32_t> found_by_line_end;
};

// Counts WRD for the current input file. WRD equals a listed text, which
// begins and ends with a letter a-z: it needs no trimming and its letter has
// a tree.
void count_collocation(RunContext& ctx, std::string_view WRD, int32_t count_slot, FileTotals& totals) {
  try {
    ctx.trees.ADD_TO_WRD_LIST(ctx.trees.TYPE_TREE_ARRAY[WRD[0]], WRD, ctx.trees.HEIGHT1, NOT_BASE_WRD, count_slot);
  } catch (const IoError&) {
    ctx.log.WRITE_MSG("ERROR Collocation:::" + std::string(WRD), "", 1);
    return;
  }
  ++totals.TOTAL_COLLOS;
  ++ctx.state.COUNTERS.TOTAL_COUNT;
}

// I / total x 100, rounded to the nearest integer, halves to even.
int progress_percent(int64_t i, int64_t total) {
  const int64_t scaled = i * 100;
  int64_t quotient = scaled / total;
  const int64_t twice_rest = 2 * (scaled % total);
  if (twice_rest > total || (twice_rest == total && quotient % 2 == 1)) ++quotient;
  return static_cast<int>(quotient);
}

}  // namespace

void PROCESS_FILE(RunContext& ctx, const std::string& FN) {
  ctx.G_BASETREE.SETCOLLOLINES(ctx.G_ROOT, ctx.G_BASEWRDMAX, ctx.state.FLAGS);
  FileTotals totals;
  const std::string text = read_file(FN);
  const std::vector<std::string_view> lines = split_input_lines(text);
  totals.TOTAL_LINES = static_cast<int32_t>(lines.size());
  ctx.log.add_pane_line("Start" + std::string(55, '.'));

  // The lines are scanned in chunks, ahead on helper threads where the
  // machine has cores to spare, while what they found is counted here
  // strictly in line order: node numbers and store counts depend on it.
  const size_t chunks = (lines.size() + kChunkLines - 1) / kChunkLines;
  std::vector<ScannedChunk> scanned(chunks);
  const RunSettings& settings = ctx.settings;
  const auto scan_chunk = [&](size_t c) {
    LineScanner scanner(ctx.G_BASETREE, ctx.G_VALID_CHARS, settings.dialect, settings.Ignore_Angle);
    ScannedChunk& chunk = scanned[c];
    const size_t end = std::min(lines.size(), (c + 1) * kChunkLines);
    for (size_t i = c * kChunkLines; i < end; ++i) {
      chunk.words += scanner.scan(lines[i], chunk.found);
      chunk.found_by_line_end.push_back(static_cast<uint32_t>(chunk.found.size()));
    }
  };
  ScanAhead ahead(chunks, scan_chunk, ScanAhead::helpers_for(chunks, settings.threads), kMaxChunksAhead);

  const int32_t count_slot = settings.BatchFiles ? 1 : ctx.state.G_FILENUM;
  int32_t I = 0;
  int last_percent = -1;
  for (size_t c = 0; c < chunks; ++c) {
    ahead.await(c);
    ScannedChunk chunk = std::move(scanned[c]);
    totals.TOTAL_WORDS += chunk.words;
    size_t k = 0;
    for (const uint32_t line_end : chunk.found_by_line_end) {
      for (; k < line_end; ++k) count_collocation(ctx, chunk.found[k], count_slot, totals);
      ++I;
      if (I % G_BLOCKSIZE == 0) ctx.log.add_pane_line("Line: " + std::to_string(I));
      // The bar only moves when its value changes.
      const int percent = progress_percent(I, totals.TOTAL_LINES);
      if (percent != last_percent) ctx.host.set_progress(percent);
      last_percent = percent;
    }
  }

  ctx.state.WHOLE_LINES += totals.TOTAL_LINES;
  ctx.state.WHOLE_WORDS += totals.TOTAL_WORDS;
  ctx.state.WHOLE_COLLOS += totals.TOTAL_COLLOS;
  if (ctx.OUTFILE && ctx.OUTFILE->is_open()) ctx.OUTFILE->end_line();
  ctx.log.WRITE_MSG("Input File Name: " + FN, "", 0);
  ctx.log.WRITE_MSG("\tNumber of lines: " + format_grouped(totals.TOTAL_LINES), "", 0);
  ctx.log.WRITE_MSG("\tNumber of words: " + format_grouped(totals.TOTAL_WORDS), "", 0);
  ctx.log.WRITE_MSG("\tNumber of collocations: " + format_grouped(totals.TOTAL_COLLOS), "", 0);
}

}  // namespace brixtel
