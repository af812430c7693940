/*
 * Finds folder entries for names whose letter case may be off, and tests and renames files. The
 * lookups scan one folder without descending into it and compare names with ASCII letters folded.
 * Among several case variants the smallest in byte order wins, so the result does not depend on
 * the order in which the system lists the folder.
 */
#include "io/FileNames.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

#include "io/Env.h"
#include "io/FaultHook.h"
#include "io/PathText.h"

namespace brixtel {

namespace fs = std::filesystem;

namespace {

// Whether names that differ only in letter case open one file, as on Windows.
#ifdef _WIN32
constexpr bool kOneFileForEveryCase = true;
#else
constexpr bool kOneFileForEveryCase = false;
#endif

char ascii_lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool equals_nocase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
  return true;
}

std::string misnamed_candidate(const std::string& folder, const std::string& FILENAME) {
  std::error_code ec;
  fs::directory_iterator it(fs_path(folder.empty() ? "." : folder), ec);
  if (ec) return {};
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : it) {
    const std::string name = path_text(entry.path().filename());
    if (name.size() < FILENAME.size()) continue;
    // For FILENAME "Base", the entries "base" and "BASE.txt" match, but "Base1.txt" does not: the
    // byte after the prefix is '1', not a dot.
    const bool matches = equals_nocase(name.substr(0, FILENAME.size()), FILENAME) &&
                         (name.size() == FILENAME.size() || name[FILENAME.size()] == '.');
    if (matches) names.push_back(name);
  }
  if (names.empty()) return {};
  return *std::min_element(names.begin(), names.end());
}

std::string resolve_name(const std::string& full_name) {
  std::error_code ec;
  const bool exists = fs::exists(fs_path(full_name), ec);
  // Where case matters, an exact hit needs no scan. Elsewhere exists may be true through another
  // spelling, so the folder is still read.
  if (exists && !kOneFileForEveryCase) return full_name;
  const size_t slash = last_separator(full_name);
  // The separator stays with the folder, so that folder + best is a full name again: "in/a.txt"
  // splits into "in/" and "a.txt".
  const std::string folder = slash == std::string::npos ? std::string() : full_name.substr(0, slash + 1);
  const std::string leaf = slash == std::string::npos ? full_name : full_name.substr(slash + 1);
  std::string best;
  fs::directory_iterator it(fs_path(folder.empty() ? "." : folder), ec);
  if (ec) return full_name;
  for (const fs::directory_entry& entry : it) {
    const std::string name = path_text(entry.path().filename());
    // Every spelling opens the file here: the folder's own one names it.
    if (exists && name == leaf) return full_name;
    if (equals_nocase(name, leaf) && (best.empty() || name < best)) best = name;
  }
  return best.empty() ? full_name : folder + best;
}

bool file_exists(const std::string& name) {
  std::error_code ec;
  return fs::is_regular_file(fs_path(name), ec);
}

std::error_code rename_file(const std::string& from, const std::string& to) {
  // An injected fault reports its error through errno, and the rename is then not attempted.
  if (fault_injected(FileStep::kRename, to)) return std::error_code(errno, std::generic_category());
  return Env::system().replace(from, to);
}

bool file_exists_nocase(const std::string& full_name) { return file_exists(resolve_name(full_name)); }

}  // namespace brixtel
