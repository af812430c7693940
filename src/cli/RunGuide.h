// What a profile run needs before it can start (a result name, its base
// lists, input files), checked by the command line before the run so that
// a run that cannot start says so once, naming the option that would fix it.
#pragma once

#include <string>
#include <vector>

#include "cli/ProfileOptions.h"

namespace brixtel::cli {

// The reason the run cannot start, ending in the options that fix it
// ("... cannot run: give --out NAME ..."); empty when it can start.
// G_ROOT: the lists folder, ending in "/"; files: the inputs as expanded.
std::string run_cannot_start(const ProfileOptions& options, const std::string& G_ROOT,
                             const std::vector<std::string>& files);

// What names another file for a clash that output_clash reported; batch:
// the result files are named after the inputs.
std::string clash_fix(const std::string& clash, bool batch);

}  // namespace brixtel::cli
