// `brixtel dedupe`: "Remove duplicate collocations" of the File menu.
#pragma once

#include "cli/Command.h"

namespace brixtel::cli {

class DedupeCommand : public Command {
 public:
  std::string name() const override { return "dedupe"; }
  std::string summary() const override;
  std::string help() const override;
  int run(const std::vector<std::string>& args, CliIo& io) override;
};

}  // namespace brixtel::cli
