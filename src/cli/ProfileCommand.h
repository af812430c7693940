// `brixtel profile`: one profiling run, as a press of "Process Files" in the
// window, with the settings taken from the options.
#pragma once

#include "cli/Command.h"

namespace brixtel::cli {

class ProfileCommand : public Command {
 public:
  std::string name() const override { return "profile"; }
  std::string summary() const override;
  std::string help() const override;
  int run(const std::vector<std::string>& args, CliIo& io) override;
};

}  // namespace brixtel::cli
