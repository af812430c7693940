// A fresh folder per test, removed afterwards, with verbs to write and read
// files in it. path() ends in "/" like G_ROOT.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "io/FileNames.h"
#include "io/PathText.h"
#include "io/TempNames.h"

namespace brixtel::test {

// Whether the system has symbolic links and file modes for tests to make:
// Windows (and Wine) has neither as the program uses them.
#ifdef _WIN32
inline constexpr bool kLinksAndModes = false;
#else
inline constexpr bool kLinksAndModes = true;
#endif

// Whether a file's name goes from its folder when it is removed while open:
// on Windows it stays until the file is closed.
#ifdef _WIN32
inline constexpr bool kNamesGoWhileOpen = false;
#else
inline constexpr bool kNamesGoWhileOpen = true;
#endif

class TempDir {
 public:
  TempDir() : dir_(create_unique_folder(path_text(std::filesystem::temp_directory_path() / "brixtel-"))) {}
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(fs_path(dir_), ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return dir_; }
  std::string file(const std::string& name) const { return dir_ + name; }

  void write(const std::string& name, const std::string& bytes) const {
    std::filesystem::create_directories(fs_path(file(name)).parent_path());
    std::ofstream out(fs_path(file(name)), std::ios::binary);
    out << bytes;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(fs_path(file(name)), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  bool exists(const std::string& name) const { return std::filesystem::exists(fs_path(file(name))); }
  // The hidden entries (temporary files, journals) of the folder or of its
  // subfolder sub.
  std::vector<std::string> hidden(const std::string& sub = "") const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(fs_path(file(sub)))) {
      const std::string leaf = path_text(entry.path().filename());
      if (leaf[0] == '.') names.push_back(leaf);
    }
    return names;
  }
  // The names in the folder of `name` that equal its last part but for
  // letter case, in order: on Windows there is one file of them all.
  std::vector<std::string> spellings(const std::string& name) const {
    const std::filesystem::path path = fs_path(file(name));
    const std::string wanted = path_text(path.filename());
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path())) {
      const std::string leaf = path_text(entry.path().filename());
      if (equals_nocase(leaf, wanted)) names.push_back(leaf);
    }
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::string dir_;
};

}  // namespace brixtel::test
