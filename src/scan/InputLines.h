// The lines of an input file, as views into the file's bytes: a line ends at
// CR, at LF or at CR LF. An empty text has no lines, and a line end at the
// very end starts no further line.
#pragma once

#include <string_view>
#include <vector>

namespace brixtel {

// The views stay valid as long as text does.
std::vector<std::string_view> split_input_lines(std::string_view text);

}  // namespace brixtel
