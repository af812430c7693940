// What the system's own conventions put into names and streams: a name the
// file-system library joins from a folder and a leaf has "\" between them on
// Windows, "/" elsewhere; a program's standard streams end their lines with
// "\r\n" on Windows, whose C library writes them as text.
#pragma once

#include <algorithm>
#include <string>

namespace brixtel::test {

// name (written with "/") as the library joins it on this system.
inline std::string joined(std::string name) {
#ifdef _WIN32
  std::replace(name.begin(), name.end(), '/', '\\');
#endif
  return name;
}

#ifdef _WIN32
inline constexpr const char* kStreamLineEnd = "\r\n";
#else
inline constexpr const char* kStreamLineEnd = "\n";
#endif

}  // namespace brixtel::test
