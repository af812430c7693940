/*
 * Builds the set of commands as owned objects and hands their ownership to the caller.
 */
#include "app/cli/Commands.h"

#include "app/cli/ProfileCommand.h"

namespace brixtel::cli {

std::vector<std::unique_ptr<Command>> make_commands() {
  std::vector<std::unique_ptr<Command>> commands;
  commands.push_back(std::make_unique<ProfileCommand>());
  return commands;
}

}  // namespace brixtel::cli
