/*
 * Carries names between UTF-8 strings and filesystem paths by copying bytes through char8_t, so no
 * code page takes part, and finds or adds separators.
 */
#include "io/PathText.h"

namespace brixtel {

std::filesystem::path fs_path(std::string_view utf8) {
  return std::filesystem::path(std::u8string(reinterpret_cast<const char8_t*>(utf8.data()), utf8.size()));
}

std::string path_text(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

size_t last_separator(std::string_view path) {
  // i stays one past the byte tested, so the unsigned count can stop at 0: "a/b" gives 1.
  for (size_t i = path.size(); i > 0; --i)
    if (is_separator(path[i - 1])) return i - 1;
  return std::string_view::npos;
}

std::string with_separator(std::string path) {
  if (path.empty() || !is_separator(path.back())) path.push_back('/');
  return path;
}

}  // namespace brixtel
