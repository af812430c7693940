// Comparing result files in tests: the time of a run shows in two lines,
// whose values are masked, and the first differing line makes a readable
// failure.
#pragma once

#include <algorithm>
#include <string>

#include "io/TextFile.h"

namespace brixtel::test {

// The two time lines of a result keep only their labels.
inline std::string mask_timing(const std::string& text) {
  std::string out;
  for (const std::string& line : split_lines(text, LineEnds::kLfOrCrLf)) {
    if (line.rfind(" Process Time: ", 0) == 0)
      out += " Process Time: <time>";
    else if (line.rfind("Number of disk nodes per second, ", 0) == 0)
      out += "Number of disk nodes per second, <rate>";
    else
      out += line;
    out += "\r\n";
  }
  return out;
}

// The first line where the two texts differ.
inline std::string first_difference(const std::string& expected, const std::string& actual) {
  const auto want = split_lines(expected, LineEnds::kLfOrCrLf);
  const auto got = split_lines(actual, LineEnds::kLfOrCrLf);
  for (size_t i = 0; i < std::max(want.size(), got.size()); ++i) {
    const std::string a = i < want.size() ? want[i] : "<none>";
    const std::string b = i < got.size() ? got[i] : "<none>";
    if (a != b) return "line " + std::to_string(i + 1) + "\n  expected: [" + a + "]\n  actual:   [" + b + "]";
  }
  return "line ends differ";
}

}  // namespace brixtel::test
