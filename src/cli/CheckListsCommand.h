// `brixtel check-lists`: the entries of the base lists that can never be
// found as written under a run's settings, each with its line and reason.
#pragma once

#include "cli/Command.h"

namespace brixtel::cli {

class CheckListsCommand : public Command {
 public:
  std::string name() const override { return "check-lists"; }
  std::string summary() const override;
  std::string help() const override;
  int run(const std::vector<std::string>& args, CliIo& io) override;
};

}  // namespace brixtel::cli
