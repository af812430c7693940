// The table of `brixtel` commands, in the order the help lists them.
#pragma once

#include <memory>
#include <vector>

#include "cli/Command.h"

namespace brixtel::cli {

std::vector<std::unique_ptr<Command>> make_commands();

}  // namespace brixtel::cli
