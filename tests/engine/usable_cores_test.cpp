#include "core/UsableCores.h"

#include <gtest/gtest.h>

#ifdef __linux__
#include <sched.h>
#endif

#include <thread>

namespace brixtel {
namespace {

TEST(UsableCoresTest, QuotasRoundUpAndNoLimitIsNone) {
  EXPECT_EQ(cores_of_cpu_max("max 100000\n"), std::nullopt);
  EXPECT_EQ(cores_of_cpu_max("200000 100000\n"), 2u);
  EXPECT_EQ(cores_of_cpu_max("150000 100000"), 2u);
  EXPECT_EQ(cores_of_cpu_max("5000 100000\n"), 1u);  // a twentieth of a core is still one thread
  EXPECT_EQ(cores_of_cpu_max(""), std::nullopt);
  EXPECT_EQ(cores_of_cpu_max("lots 100000"), std::nullopt);
  EXPECT_EQ(cores_of_quota(-1, 100000), std::nullopt);  // cgroup v1: no limit
  EXPECT_EQ(cores_of_quota(400000, 100000), 4u);
  EXPECT_EQ(cores_of_quota(100000, 0), std::nullopt);
}

// Linux only: the mask of one thread is set with sched_setaffinity.
#ifdef __linux__
// A thread pinned to one processor, as `taskset -c 0` pins a program, gets one
// core whatever the machine has.
TEST(UsableCoresTest, FollowsTheAffinityMask) {
  cpu_set_t mask;
  ASSERT_EQ(sched_getaffinity(0, sizeof mask, &mask), 0);
  int first = 0;
  while (!CPU_ISSET(first, &mask)) ++first;
  unsigned pinned = 0;
  std::thread probe([&] {
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(first, &one);
    if (sched_setaffinity(0, sizeof one, &one) == 0) pinned = usable_cores();
  });
  probe.join();
  EXPECT_EQ(pinned, 1u);
  EXPECT_GE(usable_cores(), 1u);
  EXPECT_LE(usable_cores(), static_cast<unsigned>(CPU_COUNT(&mask)));
}

#endif  // __linux__

}  // namespace
}  // namespace brixtel
