/*
 * Works out a core count from the processors the process is allowed and the CPU quotas of its
 * control groups, taking the smaller. Quotas are read from the files under /proc and
 * /sys/fs/cgroup; a file that is missing or does not parse just sets no limit. The two parsing
 * functions are pure, so they can be used without those files.
 */
#include "core/UsableCores.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "io/Env.h"

namespace brixtel {

namespace {

// The whole text must be a number: "100000\n" is refused, which is why file contents are trimmed
// first.
std::optional<long long> number_in(std::string_view text) {
  long long value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || at != end) return std::nullopt;
  return value;
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.remove_suffix(1);
  return text;
}

std::optional<std::string> file_text(const std::string& path) {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Calls visit with the folder of group under root and of each group above it.
template <typename Visit>
void for_group_and_parents(const std::string& root, std::string group, Visit visit) {
  while (true) {
    // Group "/a/b" visits root + "/a/b", then root + "/a", then root itself, because a limit on a
    // parent also binds its children.
    visit(root + (group == "/" ? "" : group));
    const size_t slash = group.find_last_of('/');
    if (slash == std::string::npos || group == "/") return;
    group = slash == 0 ? "/" : group.substr(0, slash);
  }
}

// The tightest CPU quota on the process's control group and the groups above
// it, under cgroup v2 ("0::/path" in /proc/self/cgroup) or v1 (a line whose
// controllers include "cpu").
std::optional<unsigned> cores_of_control_groups() {
  std::optional<unsigned> least;
  const auto take = [&least](std::optional<unsigned> cores) {
    // Keeps the smallest quota seen; a group without one changes nothing.
    if (cores && (!least || *cores < *least)) least = cores;
  };
  const auto groups = file_text("/proc/self/cgroup");
  if (!groups) return least;
  std::istringstream lines(*groups);
  for (std::string line; std::getline(lines, line);) {
    const size_t first = line.find(':');
    const size_t second = first == std::string::npos ? first : line.find(':', first + 1);
    if (second == std::string::npos) continue;
    // A line "4:cpu,cpuacct:/x" gives ",cpu,cpuacct," and group "/x". The added commas let the
    // search for ",cpu," match whole names, so "cpuset" alone does not count.
    const std::string controllers = "," + line.substr(first + 1, second - first - 1) + ",";
    const std::string group = line.substr(second + 1);
    if (line.rfind("0::", 0) == 0) {
      for_group_and_parents("/sys/fs/cgroup", group, [&](const std::string& folder) {
        if (const auto cpu_max = file_text(folder + "/cpu.max")) take(cores_of_cpu_max(*cpu_max));
      });
    } else if (controllers.find(",cpu,") != std::string::npos) {
      for_group_and_parents("/sys/fs/cgroup/cpu", group, [&](const std::string& folder) {
        const auto quota = file_text(folder + "/cpu.cfs_quota_us");
        const auto period = file_text(folder + "/cpu.cfs_period_us");
        if (!quota || !period) return;
        const auto q = number_in(trimmed(*quota));
        const auto p = number_in(trimmed(*period));
        if (q && p) take(cores_of_quota(*q, *p));
      });
    }
  }
  return least;
}

}  // namespace

std::optional<unsigned> cores_of_quota(long long quota_us, long long period_us) {
  if (quota_us <= 0 || period_us <= 0) return std::nullopt;  // -1: no limit
  // Rounds up: 150000 over 100000 gives 249999 / 100000, so 2 cores.
  return static_cast<unsigned>(std::max<long long>(1, (quota_us + period_us - 1) / period_us));
}

std::optional<unsigned> cores_of_cpu_max(std::string_view cpu_max) {
  cpu_max = trimmed(cpu_max);
  const size_t blank = cpu_max.find(' ');
  if (blank == std::string_view::npos) return std::nullopt;
  const std::string_view quota = cpu_max.substr(0, blank);
  if (quota == "max") return std::nullopt;
  const auto q = number_in(quota);
  const auto p = number_in(cpu_max.substr(blank + 1));
  if (!q || !p) return std::nullopt;
  return cores_of_quota(*q, *p);
}

unsigned usable_cores() {
  unsigned cores = Env::system().processors_allowed();
  // The standard library may also answer 0 when it cannot tell, so 0 still means unknown on the
  // next line and must not enter the minimum.
  if (cores == 0) cores = std::thread::hardware_concurrency();
  if (const auto quota = cores_of_control_groups()) cores = cores == 0 ? *quota : std::min(cores, *quota);
  return std::max(1u, cores);
}

}  // namespace brixtel
