/*
 * Checks that memory from allocate_huge comes zeroed and writable at both ends for sizes below, at
 * and above kHugePageBytes, and that a vector using HugePageAllocator keeps its contents while it
 * grows.
 */
#include "io/HugePages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace brixtel {
namespace {

TEST(HugePagesTest, SmallAndLargeRequestsAreZeroedAndWritable) {
  for (const size_t bytes : {size_t{1}, size_t{4096}, kHugePageBytes - 8, kHugePageBytes, 3 * kHugePageBytes + 5}) {
    auto* memory = static_cast<unsigned char*>(allocate_huge(bytes));
    ASSERT_NE(memory, nullptr);
    EXPECT_EQ(memory[0], 0) << bytes;
    EXPECT_EQ(memory[bytes - 1], 0) << bytes;
    memory[bytes - 1] = 2;
    memory[0] = 1;
    // With one byte, first and last are the same byte and the later write of 1 wins.
    EXPECT_EQ(memory[bytes - 1], bytes == 1 ? 1 : 2) << bytes;
    release_huge(memory, bytes);
  }
}

TEST(HugePagesTest, ContainersGrowAcrossTheThreshold) {
  std::vector<uint64_t, HugePageAllocator<uint64_t>> values;
  for (uint64_t i = 0; i < 1'000'000; ++i) values.push_back(i * 3);
  uint64_t sum = 0;
  for (const uint64_t v : values) sum += v;
  EXPECT_EQ(sum, 3 * (999'999ULL * 1'000'000ULL / 2));
}

}  // namespace
}  // namespace brixtel
