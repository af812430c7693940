// The check of a file list before a run: which names cannot be found and
// which are listed more than once. The window asks about both before it
// starts a run, so nothing is scanned or overwritten on a mistyped list.
#pragma once

#include <string>
#include <vector>

namespace brixtel {

struct InputCheck {
  std::vector<std::string> missing;  // names that do not exist, in list order
  std::vector<std::string> doubled;  // later listings of a file listed before
  std::vector<std::string> kept;     // the rest: each file once, in list order
  // The list without its later listings and empty lines: the missing names
  // stay, for the run to name in its log.
  std::vector<std::string> without_doubles;

  bool clean() const { return missing.empty() && doubled.empty(); }
};

// names: the list, one name a line; empty lines are passed over. Two names
// are the same file when they lead to the same file (links, "./", "..").
InputCheck check_inputs(const std::vector<std::string>& names);

}  // namespace brixtel
