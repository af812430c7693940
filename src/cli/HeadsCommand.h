// `brixtel heads`: the "Make Head Collocation List" dialog of the File menu.
#pragma once

#include "cli/Command.h"

namespace brixtel::cli {

class HeadsCommand : public Command {
 public:
  std::string name() const override { return "heads"; }
  std::string summary() const override;
  std::string help() const override;
  int run(const std::vector<std::string>& args, CliIo& io) override;
};

}  // namespace brixtel::cli
