// File names as the program keeps them: UTF-8 text in a std::string, with
// "/" between folders (on Windows "\" as well). std::filesystem::path reads a
// std::string in the system's code page on Windows, not as UTF-8, so names
// pass between the two only through these.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace brixtel {

std::filesystem::path fs_path(std::string_view utf8);
std::string path_text(const std::filesystem::path& path);

// "/" everywhere; "\" as well on Windows.
constexpr bool is_separator(char c) {
#ifdef _WIN32
  return c == '/' || c == '\\';
#else
  return c == '/';
#endif
}

// The place of the last separator in path, or npos.
size_t last_separator(std::string_view path);

// path followed by "/" unless it ends in a separator already.
std::string with_separator(std::string path);

}  // namespace brixtel
