// Fails chosen file steps through the file layer's fault hook, for tests.
// A plan either records every step it sees (to list the points a command
// passes) or fails the nth step of one kind on the file of one name (or
// does something there and lets it go on). The
// hook is removed when the plan goes.
#pragma once

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "io/FaultHook.h"

namespace brixtel::test {

inline const char* step_name(FileStep step) {
  switch (step) {
    case FileStep::kOpen: return "open";
    case FileStep::kRead: return "read";
    case FileStep::kWrite: return "write";
    case FileStep::kRename: return "rename";
    case FileStep::kClose: return "close";
  }
  return "?";
}

// The leaf as a plan knows it: a hidden temporary file beside a file
// (".name." + the writer's process id + "." + an ending, io/TempNames.h)
// stands as ".name.*", so that a point recorded in one run (or process)
// names the same file in the next.
inline std::string plan_leaf(const std::string& leaf) {
  const size_t ending = leaf.rfind('.');
  if (leaf.empty() || leaf[0] != '.' || ending == 0 || ending == std::string::npos) return leaf;
  const size_t pid = leaf.rfind('.', ending - 1);
  if (pid == std::string::npos || pid == 0 || pid + 1 == ending) return leaf;
  for (size_t i = pid + 1; i < ending; ++i)
    if (leaf[i] < '0' || leaf[i] > '9') return leaf;
  return leaf.substr(0, pid + 1) + "*";
}

// One point of failure: the nth step of a kind on the file named leaf.
struct FaultPoint {
  FileStep step;
  std::string leaf;
  int nth;

  std::string describe() const { return std::string(step_name(step)) + " #" + std::to_string(nth) + " of " + leaf; }
};

class FaultPlan {
 public:
  // Records every step; fails none.
  FaultPlan() { install(); }
  // Fails the point's step with error (EIO: "Input/output error").
  explicit FaultPlan(FaultPoint point, int error = EIO) : point_(std::move(point)), error_(error), armed_(true) {
    install();
  }
  // Runs action at the point's step, which then goes on as usual: a stop
  // request, say, arriving just then.
  FaultPlan(FaultPoint point, std::function<void()> action)
      : point_(std::move(point)), armed_(true), action_(std::move(action)) {
    install();
  }
  ~FaultPlan() { set_fault_hook({}); }
  FaultPlan(const FaultPlan&) = delete;
  FaultPlan& operator=(const FaultPlan&) = delete;

  bool fired() const { return fired_; }

  // Every recorded occurrence of one kind of step, on every file.
  std::vector<FaultPoint> every(FileStep kind) const {
    std::vector<FaultPoint> points;
    for (const auto& [key, count] : counts_)
      for (int nth = 1; key.first == kind && nth <= count; ++nth) points.push_back({key.first, key.second, nth});
    return points;
  }

  // Every recorded kind of step on every file, at its first and last occurrence.
  std::vector<FaultPoint> first_and_last() const {
    std::vector<FaultPoint> points;
    for (const auto& [key, count] : counts_) {
      points.push_back({key.first, key.second, 1});
      if (count > 1) points.push_back({key.first, key.second, count});
    }
    return points;
  }

 private:
  void install() {
    set_fault_hook([this](FileStep step, const std::string& path) {
      const std::string leaf = plan_leaf(std::filesystem::path(path).filename().string());
      const int seen = ++counts_[{step, leaf}];
      if (!armed_ || fired_ || step != point_.step || leaf != point_.leaf || seen != point_.nth) return 0;
      fired_ = true;
      if (action_) action_();
      return error_;
    });
  }

  FaultPoint point_{FileStep::kOpen, "", 0};
  int error_ = 0;
  bool armed_ = false;
  bool fired_ = false;
  std::function<void()> action_;
  std::map<std::pair<FileStep, std::string>, int> counts_;
};

}  // namespace brixtel::test
