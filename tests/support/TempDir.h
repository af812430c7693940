// A fresh folder per test, removed afterwards, with verbs to write and read
// files in it. path() ends in "/" like G_ROOT.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace brixtel::test {

class TempDir {
 public:
  // A folder of a free random name in the system's temporary folder.
  TempDir() {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::mt19937 random(device());
    const std::filesystem::path temporary = std::filesystem::temp_directory_path();
    for (;;) {
      std::string leaf = "brixtel-";
      for (int i = 0; i < 6; ++i) leaf.push_back(kLetters[random() % (sizeof kLetters - 1)]);
      if (std::filesystem::create_directory(temporary / leaf)) {
        dir_ = (temporary / leaf).generic_string() + "/";
        return;
      }
    }
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return dir_; }
  std::string file(const std::string& name) const { return dir_ + name; }

  void write(const std::string& name, const std::string& bytes) const {
    std::filesystem::create_directories(std::filesystem::path(file(name)).parent_path());
    std::ofstream out(file(name), std::ios::binary);
    out << bytes;
  }
  std::string read(const std::string& name) const {
    std::ifstream in(file(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  bool exists(const std::string& name) const { return std::filesystem::exists(file(name)); }
  // The hidden entries (temporary files, journals) of the folder or of its
  // subfolder sub.
  std::vector<std::string> hidden(const std::string& sub = "") const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(file(sub))) {
      const std::string leaf = entry.path().filename().string();
      if (leaf[0] == '.') names.push_back(leaf);
    }
    return names;
  }

 private:
  std::string dir_;
};

}  // namespace brixtel::test
