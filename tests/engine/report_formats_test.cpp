/*
 * Pins down the exact strings and numbers the report's formatting helpers give, blanks included,
 * since the report's columns are built from them. The larger sets of cases sit in local tables
 * that a loop runs through, and the input is streamed into the failure message so that a broken
 * row can be told apart. The tests share no state, so they can run in any order.
 */
#include "report/ReportFormats.h"

#include <gtest/gtest.h>

#include <string>

namespace brixtel {
namespace {

std::string spaces(size_t n) { return std::string(n, ' '); }

// Padding goes on the right only, and a text already as long as the length comes back uncut, so a
// long entry widens its column instead of losing letters.
TEST(ReportFormatsTest, StrpadFillsUpToTheLengthAndKeepsLongerTexts) {
  EXPECT_EQ(STRPAD("abc", 6), "abc   ");
  EXPECT_EQ(STRPAD("", 3), "   ");
  EXPECT_EQ(STRPAD("abcdef", 6), "abcdef");
  EXPECT_EQ(STRPAD("abcdefg", 6), "abcdefg");
  EXPECT_EQ(STRPAD("abc", 0), "abc");
}

TEST(ReportFormatsTest, PercentagesPrintAsFivePlacesWithTwoDecimals) {
  struct Case {
    int64_t minor, major;
    const char* text;
  };
  // Five places are a minimum: 100.00 takes six. A zero total gives 0.00 instead of a division by
  // zero, and 1 of 200000, which is 0.0005 percent, rounds down to 0.00.
  const Case cases[] = {
      {0, 0, " 0.00"},    {7, 0, " 0.00"},    {0, 9, " 0.00"},     {1, 3, "33.33"},
      {2, 3, "66.67"},    {1, 8, "12.50"},    {1, 1000, " 0.10"},  {1, 200000, " 0.00"},
      {5, 5, "100.00"},   {3, 1, "300.00"},   {2147483647, 2147483647, "100.00"},
      // Totals past 2^31 (a corpus of tens of GB).
      {3000000000, 6000000002, "50.00"}, {2147483648, 4294967296, "50.00"}, {1, 8000000000, " 0.00"},
  };
  for (const Case& c : cases) EXPECT_EQ(percent_text(c.minor, c.major), c.text) << c.minor << "/" << c.major;
}

TEST(ReportFormatsTest, TimeTextNamesTheUnitsAboveAMinute) {
  struct Case {
    int32_t seconds;
    const char* text;
  };
  // A larger unit is split off only when the rest is more than one of it, not equal to it. So 3660
  // gives 1 hour and leaves 60, which stays "60 Seconds", while 3661 leaves 61 and becomes 1
  // minute 1 second.
  const Case cases[] = {
      {1, "1 Seconds"},
      {45, "45 Seconds"},
      {60, "60 Seconds"},
      {61, "61 Seconds or 1 Minute 1 Seconds "},
      {120, "120 Seconds or 2 Minutes 0 Seconds "},
      {125, "125 Seconds or 2 Minutes 5 Seconds "},
      {3600, "3600 Seconds or 60 Minutes 0 Seconds "},
      {3660, "3660 Seconds or 1 Hour 60 Seconds "},
      {3661, "3661 Seconds or 1 Hour 1 Minute 1 Seconds "},
      {7322, "7322 Seconds or 2 Hours 2 Minutes 2 Seconds "},
      {86400, "86400 Seconds or 24 Hours 0 Seconds "},
      {90061, "90061 Seconds or 1 Days 1 Hour 1 Minute 1 Seconds "},
  };
  for (const Case& c : cases) {
    std::string msg = "Process Time: ";
    REPORT_TIME(c.seconds, msg);
    EXPECT_EQ(msg, std::string("Process Time: ") + c.text) << c.seconds;
  }
}

TEST(ReportFormatsTest, ElapsedTimeIsAtLeastOneSecondAndSurvivesMidnight) {
  EXPECT_EQ(elapsed_seconds(100, 160), 60);
  EXPECT_EQ(elapsed_seconds(100, 100), 1);
  EXPECT_EQ(elapsed_seconds(0, 86399), 86399);
  // An end before the start means that midnight passed, so a day of 86400 seconds is added: 5 -
  // 86390 + 86400 = 15.
  EXPECT_EQ(elapsed_seconds(86390, 5), 15);
  EXPECT_EQ(elapsed_seconds(86399, 0), 1);
}

TEST(ReportFormatsTest, ListsOneToTenAreNamedInWordsOthersByNumber) {
  struct Case {
    int32_t list;
    std::string label, type_title, family_title;
  };
  const Case cases[] = {
      {1, "one" + spaces(20), "Types Found In Collo List One", "Families Found In Collo List ONE" + spaces(13)},
      {2, "two" + spaces(20), "Types Found In Collo List Two", "Families Found In Collo List TWO" + spaces(13)},
      {3, "three" + spaces(18), "Types Found In Collo List Three", "Families Found In Collo List THREE" + spaces(11)},
      {4, "four" + spaces(19), "Types Found In Collo List Four", "Families Found In Collo List FOUR" + spaces(12)},
      {5, "five" + spaces(19), "Types Found In Collo List Five", "Families Found In Collo List FIVE" + spaces(12)},
      {6, "six" + spaces(20), "Types Found In Collo List Six", "Families Found In Collo List SIX" + spaces(13)},
      {7, "seven" + spaces(18), "Types Found In Collo List Seven", "Families Found In Collo List SEVEN" + spaces(11)},
      {8, "eight" + spaces(18), "Types Found In Collo List Eight", "Families Found In Collo List EIGHT" + spaces(11)},
      {9, "nine" + spaces(19), "Types Found In Collo List Nine", "Families Found In Collo List NINE" + spaces(12)},
      {10, "ten" + spaces(18), "Types Found In Collo List Ten", "Families Found In Collo List TEN" + spaces(13)},
      {11, "11" + spaces(18), "Types Found In Collo List 11", "Families Found In Collo List 11" + spaces(15)},
      {99, "99" + spaces(18), "Types Found In Collo List 99", "Families Found In Collo List 99" + spaces(15)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(coverage_label(c.list), c.label) << c.list;
    EXPECT_EQ(type_list_title(c.list), c.type_title) << c.list;
    EXPECT_EQ(family_list_title(c.list), c.family_title) << c.list;
  }
  // Labels one to nine are filled to 23 places, but ten gets 18 blanks after its three letters, so
  // it ends at 21.
  EXPECT_EQ(coverage_label(9).size(), 23u);
  EXPECT_EQ(coverage_label(10).size(), 21u);
}

}  // namespace
}  // namespace brixtel
