// `brixtel candidates`: the frequent, well-spread sequences of words of a
// corpus, with their measures and the lists that hold them.
#pragma once

#include "cli/Command.h"

namespace brixtel::cli {

class CandidatesCommand : public Command {
 public:
  std::string name() const override { return "candidates"; }
  std::string summary() const override;
  std::string help() const override;
  int run(const std::vector<std::string>& args, CliIo& io) override;
};

}  // namespace brixtel::cli
