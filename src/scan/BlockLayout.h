// How the lines of a block of an input file are shared out for scanning:
// the chunks of whole lines that helper threads scan by themselves, and the
// lines the counting thread scans in order as one stretch with the blocks
// before and after (a line longer than a block, or, with lines read across
// their ends, a paragraph the block's edge cuts). Used by PROCESS_FILE.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace brixtel {

// Whether a line ends a paragraph: empty, or blanks and TABs only.
bool blank_line(std::string_view line);

struct BlockLayout {
  // Lines [0, head) go on with the stretch open at the end of the block
  // before, or begin a line that goes on in the next block.
  size_t head = 0;
  // Lines [tail, n) begin a paragraph that the next block goes on with.
  size_t tail = 0;
  // The chunks, over lines [head, tail): chunk c from chunk_starts[c] up to
  // the next start (or tail). Across line ends each begins a paragraph.
  std::vector<size_t> chunk_starts;
  // Across line ends: whether the block ends inside a paragraph.
  bool paragraph_open = false;
};

// The layout of a block of lines. continues: lines[0] goes on with a line
// of the block before; open: the last line goes on in the next block;
// across: lines are read across their ends, paragraph_open telling whether
// the block before ended inside a paragraph. Chunks are about chunk_lines long.
BlockLayout lay_out_block(const std::vector<std::string_view>& lines, bool continues, bool open, bool across,
                          bool paragraph_open, size_t chunk_lines);

}  // namespace brixtel
