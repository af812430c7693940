// `brixtel move`: the "Move/Copy Base Collocations" dialog of the File menu.
#pragma once

#include "cli/Command.h"

namespace brixtel::cli {

class MoveCommand : public Command {
 public:
  std::string name() const override { return "move"; }
  std::string summary() const override;
  std::string help() const override;
  int run(const std::vector<std::string>& args, CliIo& io) override;
};

}  // namespace brixtel::cli
