/*
 * Sorts the listed names in one pass into missing, doubled and kept, telling files apart by
 * resolved path.
 */
#include "engine/InputCheck.h"

#include <filesystem>
#include <set>
#include <system_error>

namespace fs = std::filesystem;

namespace brixtel {

namespace {

// The key two listings of one file share.
std::string identity(const std::string& name) {
  std::error_code ec;
  const fs::path canonical = fs::canonical(name, ec);
  // A path that cannot be resolved is compared by its spelling, where "./a.txt" still equals
  // "a.txt".
  return ec ? fs::path(name).lexically_normal().string() : canonical.string();
}

}  // namespace

InputCheck check_inputs(const std::vector<std::string>& names) {
  InputCheck check;
  std::set<std::string> seen;
  for (const std::string& name : names) {
    if (name.empty()) continue;
    std::error_code ec;
    // A status that cannot be read counts as missing instead of throwing.
    if (!fs::exists(fs::status(name, ec))) {
      check.missing.push_back(name);
      // Missing names skip the seen set, so one listed twice stays twice.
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
