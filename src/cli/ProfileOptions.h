// The options of `brixtel profile`: the window's settings, the result name
// and the file list, read from the command line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/RunSettings.h"

namespace brixtel::cli {

struct ProfileOptions {
  std::string root;       // --root as given; empty for the current folder
  int32_t lists = 3;      // "Number of Basecollo Files"
  RunSettings settings;   // the check boxes
  std::string out;        // --out as given; empty when not set
  bool rename_misnamed = false;
  std::vector<std::string> inputs;  // the "Files to process", as given
};

// Throws UsageError.
ProfileOptions parse_profile_options(const std::vector<std::string>& args);

// G_ROOT: the folder with "/" added unless it ends in one; for an empty
// folder the absolute current folder plus "/".
std::string root_folder(const std::string& root);

}  // namespace brixtel::cli
