/*
 * Sorts listed names in one pass, keying each existing file by its resolved path so that different
 * spellings of it meet.
 */
#include "engine/InputCheck.h"
#include "io/PathText.h"

#include <filesystem>
#include <set>
#include <system_error>

namespace fs = std::filesystem;

namespace brixtel {

namespace {

// The key two listings of one file share.
std::string identity(const std::string& name) {
  std::error_code ec;
  const fs::path canonical = fs::canonical(fs_path(name), ec);
  // Where the path cannot be resolved, "./" and ".." are still folded by text, but links are not
  // followed.
  return ec ? path_text(fs_path(name).lexically_normal()) : path_text(canonical);
}

}  // namespace

InputCheck check_inputs(const std::vector<std::string>& names) {
  InputCheck check;
  std::set<std::string> seen;
  for (const std::string& name : names) {
    if (name.empty()) continue;
    std::error_code ec;
    if (!fs::exists(fs::status(fs_path(name), ec))) {
      check.missing.push_back(name);
      // Missing names never enter seen, so one listed twice stays twice.
      check.without_doubles.push_back(name);
    } else if (!seen.insert(identity(name)).second) {
      check.doubled.push_back(name);
    } else {
      check.kept.push_back(name);
      check.without_doubles.push_back(name);
    }
  }
  return check;
}

}  // namespace brixtel
