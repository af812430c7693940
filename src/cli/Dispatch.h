// The whole command line of `brixtel`: the program's help, the choice of the
// command by its name, and the one place where usage errors become exit
// status 2. main() only calls dispatch().
#pragma once

#include <string>
#include <vector>

#include "cli/CliIo.h"

namespace brixtel::cli {

// args: the arguments after the program name.
int dispatch(const std::vector<std::string>& args, CliIo& io);

}  // namespace brixtel::cli
