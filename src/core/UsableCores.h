// The number of cores a run may use: the processors the process is allowed to
// run on (its affinity mask, as `taskset` sets it), lowered to the CPU quota
// of its control group (a container's or a service's limit), at least 1.
#pragma once

#include <optional>
#include <string_view>

namespace brixtel {

unsigned usable_cores();

// Cores a quota grants, rounded up: cgroup v2's cpu.max ("max 100000" or
// "150000 100000"), or cgroup v1's quota and period in microseconds. Nothing
// for no limit or text that is not a quota.
std::optional<unsigned> cores_of_cpu_max(std::string_view cpu_max);
std::optional<unsigned> cores_of_quota(long long quota_us, long long period_us);

}  // namespace brixtel
