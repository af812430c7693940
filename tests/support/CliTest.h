// A fixture for running `brixtel` commands in-process: each test works in a
// folder of its own, which is also the current folder while it runs, and
// sees what a command wrote to standard output and standard error.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "TempDir.h"
#include "cli/Dispatch.h"

namespace brixtel::test {

class CliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
  }
  void TearDown() override { std::filesystem::current_path(previous_); }

  // Runs one command line; out and err hold what it printed.
  int run(const std::vector<std::string>& args) {
    out.str("");
    err.str("");
    cli::CliIo io{out, err, false};
    return cli::dispatch(args, io);
  }

  TempDir dir;
  std::ostringstream out;
  std::ostringstream err;

 private:
  std::filesystem::path previous_;
};

}  // namespace brixtel::test
