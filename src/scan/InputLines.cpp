/*
 * Cuts the text into views in one forward pass, stepping over each line end, so no bytes are
 * copied.
 */
#include "scan/InputLines.h"

#include "io/ByteScan.h"

namespace brixtel {

std::vector<std::string_view> split_input_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  const char* const end = text.data() + text.size();
  const char* start = text.data();
  while (start < end) {
    const char* p = start + find_line_end(std::string_view(start, static_cast<size_t>(end - start)));
    lines.emplace_back(start, static_cast<size_t>(p - start));
    // CR LF is skipped as one; a CR at the very end counts alone.
    if (p < end) p += (*p == '\r' && p + 1 < end && p[1] == '\n') ? 2 : 1;
    start = p;
  }
  return lines;
}

}  // namespace brixtel
