/*
 * Shares out a block's lines between a head and a tail, which belong with neighbouring blocks, and
 * chunks in between that can be scanned alone. When lines are read across their ends, blank lines
 * decide every border; otherwise chunks are cut by count alone.
 */
#include "scan/BlockLayout.h"

#include <algorithm>

#include "core/Constants.h"

namespace brixtel {

bool blank_line(std::string_view line) {
  return std::all_of(line.begin(), line.end(), [](char c) { return c == SPACE || c == TAB; });
}

BlockLayout lay_out_block(const std::vector<std::string_view>& lines, bool continues, bool open, bool across,
                          bool paragraph_open, size_t chunk_lines) {
  const size_t n = lines.size();
  BlockLayout layout;
  layout.tail = n;
  if (!across) {
    layout.head = std::min<size_t>(n, continues || open ? 1 : 0);
  } else {
    // A piece of a line that goes on before or after is never blank.
    const auto blank = [&](size_t i) {
      return !(i == 0 && continues) && !(i + 1 == n && open) && blank_line(lines[i]);
    };
    if (paragraph_open || continues) {
      while (layout.head < n && !blank(layout.head)) ++layout.head;
    }
    layout.paragraph_open = n > 0 && !blank(n - 1);
    if (layout.head < n && layout.paragraph_open) {
      while (layout.tail > layout.head && !blank(layout.tail - 1)) --layout.tail;
    }
    // A chunk grows past chunk_lines until its last line is blank, so no paragraph is split. With
    // chunk_lines 2 and lines a, b, c, blank, d, blank, the chunks start at 0 and 4.
    for (size_t start = layout.head; start < layout.tail;) {
      layout.chunk_starts.push_back(start);
      size_t end = std::min(layout.tail, start + chunk_lines);
      while (end < layout.tail && !blank(end - 1)) ++end;
      start = end;
    }
    return layout;
  }
  for (size_t start = layout.head; start < layout.tail; start += chunk_lines) layout.chunk_starts.push_back(start);
  return layout;
}

}  // namespace brixtel
