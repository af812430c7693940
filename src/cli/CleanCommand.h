// `brixtel clean`: the leftovers of killed runs and tools listed and removed.
#pragma once

#include "cli/Command.h"

namespace brixtel::cli {

class CleanCommand : public Command {
 public:
  std::string name() const override { return "clean"; }
  std::string summary() const override;
  std::string help() const override;
  int run(const std::vector<std::string>& args, CliIo& io) override;
};

}  // namespace brixtel::cli
