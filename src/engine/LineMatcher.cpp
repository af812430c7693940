#include "engine/LineMatcher.h"

#include <algorithm>
#include <deque>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "io/FileIdentity.h"
#include "io/InputText.h"
#include "io/IoError.h"
#include "io/Text.h"
#include "io/TextDecoding.h"
#include "scan/BlockLayout.h"
#include "scan/InputLines.h"
#include "scan/LineScanner.h"
#include "scan/ScanAhead.h"
#include "scan/TextList.h"
#include "scan/UnicodeForm.h"

namespace brixtel {

namespace {

constexpr size_t kChunkLines = 1024;  // lines scanned as one job
constexpr size_t kMaxChunksAhead = 64;
constexpr size_t kBlocksAhead = 2;  // blocks of a file read and queued beyond the one being counted

struct FileTotals {
  int64_t TOTAL_LINES = 0;
  int64_t TOTAL_WORDS = 0;
  int64_t TOTAL_COLLOS = 0;
};

// Counts WRD for the current input file. WRD equals a listed text, which
// begins and ends with a letter a-z: it needs no trimming and its letter has
// a tree.
ItemTrees::Counted count_collocation(RunContext& ctx, std::string_view WRD, int32_t count_slot, FileTotals& totals) {
  const ItemTrees::Counted counted =
      ctx.trees.ADD_TO_WRD_LIST(ctx.trees.TYPE_TREE_ARRAY[WRD[0]], WRD, ctx.trees.HEIGHT1, NOT_BASE_WRD, count_slot);
  ++totals.TOTAL_COLLOS;
  ++ctx.state.COUNTERS.TOTAL_COUNT;
  return counted;
}

// I / total x 100, rounded to the nearest integer, halves to even.
int progress_percent(int64_t i, int64_t total) {
  const int64_t scaled = i * 100;
  int64_t quotient = scaled / total;
  const int64_t twice_rest = 2 * (scaled % total);
  if (twice_rest > total || (twice_rest == total && quotient % 2 == 1)) ++quotient;
  return static_cast<int>(quotient);
}

// The whole run's progress once line i of the total lines of the file being
// scanned is counted.
void report_run_progress(RunContext& ctx, int64_t i, int64_t total) {
  const double fraction = total > 0 ? static_cast<double>(i) / static_cast<double>(total) : 1.0;
  const auto index = static_cast<size_t>(ctx.state.G_FILENUM) - 1;
  if (ctx.progress.advance(index, fraction, OverallProgress::Clock::now())) {
    ctx.host.set_run_progress(ctx.progress.report());
  }
}

}  // namespace

// What scanning a run of lines found: the collocations in line order, and for
// each line the number found up to its end.
struct RunScan::ScannedChunk {
  int32_t words = 0;
  TextList found;
  std::vector<uint32_t> found_by_line_end;
  std::vector<FoundSpan> spans;  // where each was found, when hits are kept
  std::vector<uint32_t> lines;   // of a stretch: the line of it each begins on
  Tokenizer::HighWords high;     // words with bytes above 127, Unicode text off
  PatternHits patterns;          // the words that filled the pattern entries found
};

// A block of an input file's lines, queued for scanning chunk by chunk. A
// line longer than a block comes in pieces, each in a block of its own but
// its last, which goes on with whole lines: the pieces are scanned in order
// on the counting thread, the block's whole lines in chunks. Across line
// ends, so are the lines of a paragraph the block's edge cuts.
struct RunScan::Block {
  std::string text;  // the lines view it
  std::vector<std::string_view> lines;
  bool continues = false;  // lines[0] goes on with the line of the block before
  bool open = false;       // lines[0], the only line, goes on in the next block
  BlockLayout layout;
  int64_t offset = 0;  // where the block begins in the file's text
  std::vector<ScannedChunk> chunks;
  size_t first_job = 0;  // the scanning job of chunk 0

  // Where line i begins in the block's text, and where the line after it does.
  int64_t line_start(size_t i) const { return lines[i].data() - text.data(); }
  int64_t next_line_start(size_t i) const {
    return i + 1 < lines.size() ? line_start(i + 1) : static_cast<int64_t>(text.size());
  }
  // Scans lines [begin, end) into chunk: each line by itself, or across line
  // ends each paragraph as one stretch, whose spans lie in the block's text.
  void scan(LineScanner& scanner, size_t begin, size_t end, bool across, bool keep_spans, ScannedChunk& chunk) const;
};

void RunScan::Block::scan(LineScanner& scanner, size_t begin, size_t end, bool across, bool keep_spans,
                          ScannedChunk& chunk) const {
  std::vector<FoundSpan>* spans = keep_spans ? &chunk.spans : nullptr;
  for (size_t i = begin; i < end;) {
    if (!across || blank_line(lines[i])) {
      chunk.words += scanner.scan(lines[i], chunk.found, spans);
      chunk.found_by_line_end.push_back(static_cast<uint32_t>(chunk.found.size()));
      ++i;
      continue;
    }
    size_t last = i;  // the paragraph: lines [i, last)
    while (last < end && !blank_line(lines[last])) ++last;
    const size_t first_found = chunk.found.size();
    chunk.lines.clear();
    scanner.start_line(keep_spans, line_start(i));
    for (size_t m = i; m < last; ++m)
      chunk.words +=
          scanner.scan_paragraph_piece(lines[m], true, next_line_start(m), chunk.found, spans, &chunk.lines);
    scanner.end_paragraph(chunk.found, spans, &chunk.lines);
    size_t k = 0;
    for (size_t m = i; m < last; ++m) {
      while (k < chunk.lines.size() && chunk.lines[k] <= m - i) ++k;
      chunk.found_by_line_end.push_back(static_cast<uint32_t>(first_found + k));
    }
    i = last;
  }
}

// An input file read a few blocks ahead of its counting: only those blocks
// are held, whatever the file's size.
struct RunScan::InputFile {
  std::string name;
  std::unique_ptr<InputText> text;
  std::exception_ptr unreadable;  // raised when the file's turn comes
  bool binary = false;            // warned of when the file's turn comes
  int64_t read = 0;               // bytes of the text read so far
  bool read_all = false;
  bool open = false;  // the block read last ends inside a line
  bool paragraph_open = false;  // across line ends: the block read last ends inside a paragraph
  std::deque<std::unique_ptr<Block>> blocks;  // read and queued, not yet counted
};

RunScan::RunScan(RunContext& ctx)
    : ctx_(ctx), scanners_(ScanAhead::helpers_for(ctx.settings.threads), kMaxChunksAhead) {}

RunScan::~RunScan() = default;

std::unique_ptr<RunScan::InputFile> RunScan::prepare(const std::string& FN) {
  auto file = std::make_unique<InputFile>();
  file->name = FN;
  try {
    file->text = std::make_unique<InputText>(FN, ctx_.settings.text);
    // The start of the file is looked at for NUL bytes before its turn.
    while (!file->read_all && (file->blocks.size() < kBlocksAhead ||
                               file->read < static_cast<int64_t>(kBinaryProbeBytes)))
      read_block(*file);
  } catch (const IoError&) {
    file->unreadable = std::current_exception();
  }
  return file;
}

void RunScan::read_block(InputFile& file) {
  auto block = std::make_unique<Block>();
  if (!file.text->next(block->text)) {
    file.read_all = true;
    return;
  }
  if (file.read < static_cast<int64_t>(kBinaryProbeBytes))
    file.binary = file.binary || looks_binary(std::string_view(block->text)
                                                   .substr(0, kBinaryProbeBytes - static_cast<size_t>(file.read)));
  block->offset = file.read;
  file.read += static_cast<int64_t>(block->text.size());
  block->lines = split_input_lines(block->text);
  block->continues = file.open;
  block->open = file.text->line_open();
  file.open = block->open;
  block->layout = lay_out_block(block->lines, block->continues, block->open, ctx_.settings.across_lines,
                                file.paragraph_open, kChunkLines);
  file.paragraph_open = block->layout.paragraph_open;
  const size_t chunks = block->layout.chunk_starts.size();
  block->chunks.resize(chunks);
  const RunContext& ctx = ctx_;
  for (size_t c = 0; c < chunks; ++c) {
    const size_t job = scanners_.add([&ctx, in = block.get(), c] {
      const RunSettings& settings = ctx.settings;
      LineScanner scanner(ctx.G_BASETREE, ctx.G_VALID_CHARS, settings.dialect, settings.Ignore_Angle,
                          settings.within_sentences);
      const std::vector<size_t>& starts = in->layout.chunk_starts;
      const size_t end = c + 1 < starts.size() ? starts[c + 1] : in->layout.tail;
      in->scan(scanner, starts[c], end, settings.across_lines, ctx.hits.keeping(), in->chunks[c]);
      in->chunks[c].high = scanner.take_high_words();
      in->chunks[c].patterns = scanner.take_pattern_hits();
    });
    if (c == 0) block->first_job = job;
  }
  file.blocks.push_back(std::move(block));
}

// Waits for every scanning job of a file whose results are not wanted.
void RunScan::finish(InputFile& file) {
  for (const std::unique_ptr<Block>& block : file.blocks) {
    for (size_t c = 0; c < block->chunks.size(); ++c) {
      try {
        scanners_.await(block->first_job + c);
      } catch (...) {
        // The results are dropped and the file is scanned again.
      }
    }
  }
}

void RunScan::PROCESS_FILE(const std::string& FN, const std::string& next) {
  ctx_.stop.check();
  SearchSet& set = ctx_.G_BASETREE;
  if (ahead_ && ahead_->name == FN && set.up_to_date(ctx_.G_ROOT, ctx_.G_BASEWRDMAX, ctx_.state.FLAGS)) {
    current_ = std::move(ahead_);
  } else {
    // Nothing may read the set while it is rebuilt.
    if (ahead_) finish(*ahead_);
    ahead_.reset();
    set.SETCOLLOLINES(ctx_.G_ROOT, ctx_.G_BASEWRDMAX, ctx_.state.FLAGS);
    current_ = prepare(FN);
  }
  if (current_->unreadable) std::rethrow_exception(current_->unreadable);
  // Still profiled: the user may mean it, but should know.
  if (current_->binary) ctx_.log.WRITE_MSG(FN + " looks like a binary file", "WARNING", 0);
  FileTotals totals;
  const int64_t lines = current_->text->lines();
  ctx_.log.add_pane_line("Start" + std::string(55, '.'));
  report_run_progress(ctx_, 0, lines);
  // The next file is read once this one is read to its end, so that jobs
  // are queued in the order they are counted.
  const auto read_ahead = [&] {
    if (!current_->read_all) return;
    if (!next.empty() && !ahead_) ahead_ = prepare(next);
  };
  read_ahead();

  // What the chunks found is counted here strictly in line order: node
  // numbers and store counts depend on it.
  const int32_t count_slot = ctx_.settings.BatchFiles ? 1 : ctx_.state.G_FILENUM;
  const int32_t hit_file = ctx_.hits.keeping() ? ctx_.hits.add_file(FN) : 0;
  int64_t I = 0;
  int last_percent = -1;
  // A hit of a pattern entry: the words that filled it join the realisations.
  const auto count_realisation = [&](const ScannedChunk& chunk, size_t k) {
    const std::vector<uint32_t>& at = chunk.patterns.at;
    const auto hit = std::lower_bound(at.begin(), at.end(), k);
    if (hit == at.end() || *hit != k) return;
    ctx_.figures.realisations.add(chunk.found[k], chunk.patterns.words[static_cast<size_t>(hit - at.begin())],
                                  ctx_.state.G_FILENUM);
  };
  const auto count_found = [&](const ScannedChunk& chunk, size_t from, size_t to, std::string_view line,
                               int64_t line_start, const auto& line_index) {
    for (size_t k = from; k < to; ++k) {
      const ItemTrees::Counted counted = count_collocation(ctx_, chunk.found[k], count_slot, totals);
      if (!chunk.patterns.at.empty() && ctx_.figures.gathering) count_realisation(chunk, k);
      // The type's FREQ counts its occurrences in file and line order, this one last.
      if (ctx_.hits.wanted(counted.FREQ)) keep_hit(chunk, k, counted, line, line_start, line_index(k), hit_file);
    }
  };
  const auto line_counted = [&] {
    ++I;
    if (I % G_BLOCKSIZE == 0) ctx_.log.add_pane_line("Line: " + std::to_string(I));
  };
  // Progress is told once a chunk of lines is counted, not line by line: a
  // clock read per line costs more than the bar is worth.
  const auto lines_counted = [&] {
    // The bar only moves when its value changes.
    const int percent = progress_percent(I, std::max(I, lines));
    if (percent != last_percent) ctx_.host.set_progress(percent);
    last_percent = percent;
    report_run_progress(ctx_, I, std::max(I, lines));
  };
  // The stretch scanned here: a line longer than a block, or a paragraph a
  // block's edge cuts. Its spans lie in the file's text.
  const bool across = ctx_.settings.across_lines;
  const auto count_high = [&](Tokenizer::HighWords high) {
    ctx_.state.non_ascii_words += high.count;
    // Shown in UTF-8: bytes that are not are read as Windows-1252.
    if (ctx_.state.non_ascii_example.empty())
      ctx_.state.non_ascii_example =
          whole_utf8(high.example) ? high.example : decode_part(high.example, Encoding::kWindows1252).text;
  };
  const auto count_stretch = [&](ScannedChunk& piece) {
    count_high(stretch_->take_high_words());
    piece.patterns = stretch_->take_pattern_hits();
    count_found(piece, 0, piece.found.size(), std::string_view(), 0, [&](size_t k) {
      return stretch_first_line_ + (piece.lines.empty() ? 0 : piece.lines[k]);
    });
  };
  const auto end_stretch = [&] {
    if (!stretch_open_) return;
    ScannedChunk piece;
    stretch_->end_paragraph(piece.found, ctx_.hits.keeping() ? &piece.spans : nullptr, &piece.lines);
    count_stretch(piece);
    stretch_open_ = false;
  };
  const auto scan_in_stretch = [&](const Block& block, size_t i) {
    ctx_.stop.check();
    if (!stretch_)
      stretch_ = std::make_unique<LineScanner>(ctx_.G_BASETREE, ctx_.G_VALID_CHARS, ctx_.settings.dialect,
                                               ctx_.settings.Ignore_Angle, ctx_.settings.within_sentences);
    if (!stretch_open_) {
      stretch_->start_line(ctx_.hits.keeping(), block.offset + block.line_start(i));
      stretch_open_ = true;
      stretch_first_line_ = I;
    }
    const bool line_end = !(i + 1 == block.lines.size() && block.open);
    ScannedChunk piece;
    std::vector<FoundSpan>* spans = ctx_.hits.keeping() ? &piece.spans : nullptr;
    if (across) {
      piece.words = stretch_->scan_paragraph_piece(block.lines[i], line_end, block.offset + block.next_line_start(i),
                                                   piece.found, spans, &piece.lines);
    } else {
      piece.words = stretch_->scan_piece(block.lines[i], line_end, piece.found, spans);
      stretch_open_ = !line_end;
    }
    totals.TOTAL_WORDS += piece.words;
    count_stretch(piece);
    if (line_end) {
      line_counted();
      lines_counted();
    }
  };
  while (!current_->blocks.empty()) {
    while (!current_->read_all && current_->blocks.size() <= kBlocksAhead) read_block(*current_);
    read_ahead();
    const Block& block = *current_->blocks.front();
    const BlockLayout& layout = block.layout;
    for (size_t i = 0; i < layout.head; ++i) scan_in_stretch(block, i);
    if (layout.head < block.lines.size()) end_stretch();
    const int64_t first_line = I;
    for (size_t c = 0; c < block.chunks.size(); ++c) {
      ctx_.stop.check();
      scanners_.await(block.first_job + c);
      ScannedChunk chunk = std::move(current_->blocks.front()->chunks[c]);
      totals.TOTAL_WORDS += chunk.words;
      count_high(std::move(chunk.high));
      size_t k = 0;
      for (const uint32_t line_end : chunk.found_by_line_end) {
        const size_t at = layout.head + static_cast<size_t>(I - first_line);
        // Across line ends a paragraph's spans lie in the block's text.
        count_found(chunk, k, line_end, block.lines[at], block.offset + (across ? 0 : block.line_start(at)),
                    [&](size_t) { return I; });
        k = line_end;
        line_counted();
      }
      if (!chunk.found_by_line_end.empty()) lines_counted();
    }
    for (size_t i = layout.tail; i < block.lines.size(); ++i) scan_in_stretch(block, i);
    current_->blocks.pop_front();
  }
  end_stretch();
  totals.TOTAL_LINES = I;

  report_run_progress(ctx_, totals.TOTAL_LINES, totals.TOTAL_LINES);
  ctx_.state.WHOLE_LINES += totals.TOTAL_LINES;
  ctx_.state.WHOLE_WORDS += totals.TOTAL_WORDS;
  ctx_.state.WHOLE_COLLOS += totals.TOTAL_COLLOS;
  if (ctx_.figures.gathering)
    ctx_.figures.files.push_back(FileFigures{FN, totals.TOTAL_LINES, totals.TOTAL_WORDS, totals.TOTAL_COLLOS,
                                             static_cast<int64_t>(current_->text->invalid()),
                                             static_cast<int64_t>(current_->text->first_invalid_line())});
  if (ctx_.OUTFILE && ctx_.OUTFILE->is_open()) ctx_.OUTFILE->end_line();
  ctx_.log.WRITE_MSG("Input File Name: " + FN, "", 0);
  ctx_.log.WRITE_MSG("\tNumber of lines: " + format_grouped(totals.TOTAL_LINES), "", 0);
  ctx_.log.WRITE_MSG("\tNumber of words: " + format_grouped(totals.TOTAL_WORDS), "", 0);
  ctx_.log.WRITE_MSG("\tNumber of collocations: " + format_grouped(totals.TOTAL_COLLOS), "", 0);
  if (current_->text->invalid() > 0)
    ctx_.log.WRITE_MSG("\tInvalid byte sequences: " + format_grouped(static_cast<int64_t>(current_->text->invalid())) +
                           ", the first in line " + std::to_string(current_->text->first_invalid_line()),
                       "", 0);
  // What the file's scan held goes with it: the buffers of a very long line
  // would otherwise stay through the report, the tables and the concordance.
  current_.reset();
  stretch_.reset();
}

void RunScan::keep_hit(const ScannedChunk& chunk, size_t k, const ItemTrees::Counted& counted, std::string_view line,
                       int64_t line_start, int64_t line_index, int32_t file) {
  FoundSpan span = chunk.spans[k];
  if (span.formed) {
    if (!form_) form_ = std::make_unique<UnicodeForm>(ctx_.G_VALID_CHARS);
    const auto [begin, end] =
        form_->original_span(line, static_cast<size_t>(span.begin), static_cast<size_t>(span.end));
    span.begin = static_cast<int64_t>(begin);
    span.end = static_cast<int64_t>(end);
  }
  ctx_.hits.keep(counted.node,
                 Hit{file, static_cast<int32_t>(line_index + 1), line_start + span.begin, line_start + span.end});
}

void PROCESS_FILE(RunContext& ctx, const std::string& FN) { RunScan(ctx).PROCESS_FILE(FN, ""); }

}  // namespace brixtel
