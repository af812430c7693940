// Dense numbers for texts: kept across the table's growth, exact on bytes.
#include <gtest/gtest.h>

#include <string>

#include "scan/TextIds.h"

namespace brixtel {
namespace {

TEST(TextIdsTest, NumbersInOrderOfFirstAdditionKeptAsTheTableGrows) {
  TextIds ids;
  for (int i = 0; i < 5000; ++i) {
    const auto [id, added] = ids.add("w" + std::to_string(i));
    ASSERT_TRUE(added);
    ASSERT_EQ(id, static_cast<uint32_t>(i));
  }
  // Texts added before the table grew must still have their first numbers: "w7" is 7, and adding
  // it again gives 7 with false.
  for (int i = 0; i < 5000; i += 7) {
    const std::string text = "w" + std::to_string(i);
    EXPECT_EQ(ids.find(text), static_cast<uint32_t>(i));
    EXPECT_EQ(ids.add(text), std::pair(static_cast<uint32_t>(i), false));
    EXPECT_EQ(ids.text(static_cast<uint32_t>(i)), text);
  }
  EXPECT_EQ(ids.find("w5000"), TextIds::kNone);
  ids.clear();
  EXPECT_EQ(ids.find("w1"), TextIds::kNone);
  EXPECT_EQ(ids.add("w1").first, 0u);
}

TEST(TextIdsTest, TextsDifferingInOneByteOrInLengthAreApart) {
  TextIds ids;
  // The length is needed: without it the string would end at the NUL and be a second "a".
  const std::string with_nul("a\0b", 3);
  for (const std::string& text : {std::string(), std::string("a"), std::string("ab"), with_nul, std::string("a b")})
    EXPECT_TRUE(ids.add(text).second) << text;
  // Numbers start at 0 with the empty text, so the fourth text added has 3.
  EXPECT_EQ(ids.find(std::string("a\0b", 3)), 3u);
  EXPECT_EQ(ids.find(""), 0u);
  // A prefix of a stored text, itself never added, must not match.
  EXPECT_EQ(ids.find(std::string_view("a\0", 2)), TextIds::kNone);
}

}  // namespace
}  // namespace brixtel
