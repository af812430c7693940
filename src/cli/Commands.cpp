/*
 * Builds the table of commands as a vector that owns one new object of each command class included
 * here, held through the base class Command.
 */
#include "cli/Commands.h"

#include "cli/CandidatesCommand.h"
#include "cli/CheckListsCommand.h"
#include "cli/CleanCommand.h"
#include "cli/DedupeCommand.h"
#include "cli/FormsCommand.h"
#include "cli/HeadsCommand.h"
#include "cli/MoveCommand.h"
#include "cli/ProfileCommand.h"

namespace brixtel::cli {

std::vector<std::unique_ptr<Command>> make_commands() {
  std::vector<std::unique_ptr<Command>> commands;
  // The order of these calls is the order in which the help lists the commands; a new command
  // needs its header above and a line here.
  commands.push_back(std::make_unique<ProfileCommand>());
  commands.push_back(std::make_unique<DedupeCommand>());
  commands.push_back(std::make_unique<MoveCommand>());
  commands.push_back(std::make_unique<HeadsCommand>());
  commands.push_back(std::make_unique<CheckListsCommand>());
  commands.push_back(std::make_unique<CandidatesCommand>());
  commands.push_back(std::make_unique<CleanCommand>());
  commands.push_back(std::make_unique<FormsCommand>());
  return commands;
}

}  // namespace brixtel::cli
