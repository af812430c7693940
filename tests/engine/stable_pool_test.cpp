// The figures keep views into their pools while more rows are added: every
// view must still read what was kept, across many blocks and past a value
// larger than a block.
#include "figures/StablePool.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

namespace brixtel {
namespace {

TEST(StablePoolTest, ViewsStayValidAsThePoolGrows) {
  StablePool<char> pool;
  std::vector<std::string> texts;
  std::vector<std::span<const char>> views;
  for (int i = 0; i < 60'000; ++i) {
    // A text larger than a block now and then, and empty ones.
    texts.push_back(i == 30'000 ? std::string(1 << 20, 'x')
                                : std::string(static_cast<size_t>(i % 23), static_cast<char>('a' + i % 26)));
    views.push_back(pool.keep(std::span<const char>(texts.back().data(), texts.back().size())));
  }
  for (size_t i = 0; i < texts.size(); ++i)
    ASSERT_EQ(std::string(views[i].begin(), views[i].end()), texts[i]) << "text " << i;
}

}  // namespace
}  // namespace brixtel
