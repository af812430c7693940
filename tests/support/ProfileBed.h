// A folder holding the small lists and essays of tests/data/profile, with an
// engine over it whose scratch folder is work/ and whose result file is
// result_collo.txt, for tests that run whole profiling runs and then look at
// what became of the files.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "SourceTree.h"
#include "TempDir.h"
#include "engine/Engine.h"
#include "io/PathText.h"
#include "io/TextFile.h"

namespace brixtel::test {

inline const std::filesystem::path kProfileData = kSourceTree / "tests" / "data" / "profile";

inline const std::vector<std::string> kProfileLists = {"BaseCollo1.txt", "BaseCollo2.txt", "BaseCollo3.txt"};
inline const std::vector<std::string> kProfileEssays = {"essay1.txt", "essay2.txt", "essay3.txt"};

inline std::string replace_all(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Four letters "a" to "z" naming n (0 to 456,975) in base 26: "aaaa", "aaab", ...
inline std::string letters_of(int n) {
  std::string letters(4, 'a');
  for (int k = 3; k >= 0; --k, n /= 26) letters[static_cast<size_t>(k)] = static_cast<char>('a' + n % 26);
  return letters;
}

// A file of tests/data/profile.
inline std::string profile_data(const std::string& name) { return read_file(path_text(kProfileData / name)); }

class ProfileBed {
 public:
  ProfileBed() {
    for (const std::string& name : kProfileLists) std::filesystem::copy_file(kProfileData / name, dir.file(name));
    for (const std::string& name : kProfileEssays) std::filesystem::copy_file(kProfileData / name, dir.file(name));
    std::filesystem::create_directory(dir.file("work"));
    ctx().G_SAVENAME = dir.file("result_collo.txt");
    ctx().settings.dialect = Dialect::k64;  // the expected files are the 64-bit tokenizer's
  }

  RunContext& ctx() { return engine.context(); }

  // One press of "Process Files" over the given files of the folder (the
  // three essays when none are given).
  bool run(const std::vector<std::string>& inputs = kProfileEssays) {
    host.files.clear();
    for (const std::string& input : inputs) host.files.push_back(dir.file(input));
    return engine.PROCESS_FILESCLICK();
  }

  bool scratch_files_left() const { return dir.exists("work/tree.dvp") || dir.exists("work/temp$$$.dvp"); }

  TempDir dir;
  FakeHost host;
  Engine engine{host, dir.path(), dir.file("work/")};
};

}  // namespace brixtel::test
