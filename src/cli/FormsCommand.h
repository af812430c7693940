// `brixtel forms`: "Add Inflected Forms" to the lists, as members to review.
#pragma once

#include "cli/Command.h"

namespace brixtel::cli {

class FormsCommand : public Command {
 public:
  std::string name() const override { return "forms"; }
  std::string summary() const override;
  std::string help() const override;
  int run(const std::vector<std::string>& args, CliIo& io) override;
};

}  // namespace brixtel::cli
