// Where the project's source tree lies, as CMake gave it: the tests read
// their data from it whatever folder they run in and however they were
// compiled (a compiler cache may shorten the paths __FILE__ gives).
#pragma once

#include <filesystem>

namespace brixtel::test {

inline const std::filesystem::path kSourceTree = BRIXTEL_SOURCE_DIR;
inline const std::filesystem::path kExamples = kSourceTree / "examples";

}  // namespace brixtel::test
