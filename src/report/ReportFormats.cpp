/*
 * Turns numbers into the short strings of the result file, returned or appended to the caller's
 * string, with no state kept between calls. Labels and titles look the list number up in one
 * constant table and fall back to decimal digits for numbers outside it. Times take two steps:
 * elapsed_seconds yields the count that REPORT_TIME spells out.
 */
#include "report/ReportFormats.h"

#include <charconv>
#include <cstdio>

namespace brixtel {

namespace {

// Lists 1 to 10 are named in words. The spaces after each name are part of
// the result file's format, the row label of "ten" included, which is two
// characters shorter than the others.
struct ListName {
  const char* label;        // coverage row
  int32_t label_spaces;
  const char* title;        // type table
  const char* family;       // family table
  int32_t family_spaces;
};

// Entry N - 1 belongs to list N, so the order matters.
constexpr ListName kListNames[] = {
    {"one", 20, "One", "ONE", 13},       {"two", 20, "Two", "TWO", 13},
    {"three", 18, "Three", "THREE", 11}, {"four", 19, "Four", "FOUR", 12},
    {"five", 19, "Five", "FIVE", 12},    {"six", 20, "Six", "SIX", 13},
    {"seven", 18, "Seven", "SEVEN", 11}, {"eight", 18, "Eight", "EIGHT", 11},
    {"nine", 19, "Nine", "NINE", 12},    {"ten", 18, "Ten", "TEN", 13},
};

const ListName* named(int32_t N) { return N >= 1 && N <= 10 ? &kListNames[N - 1] : nullptr; }

// REQUIRES: count >= 0; a negative one would convert to a huge size.
std::string spaces(int32_t count) { return std::string(static_cast<size_t>(count), ' '); }

constexpr int32_t DSECS = 86400;
constexpr int32_t HSECS = 3600;
constexpr int32_t MSECS = 60;

}  // namespace

void append_right_aligned(std::string& out, int64_t value, int width) {
  // The longest int64_t takes 20 characters with its sign, so to_chars cannot run out of room.
  char digits[24];
  const auto length = static_cast<int>(std::to_chars(digits, digits + sizeof digits, value).ptr - digits);
  if (length < width) out.append(static_cast<size_t>(width - length), ' ');
  out.append(digits, static_cast<size_t>(length));
}

std::string STRPAD(std::string_view ISTR, int32_t PADLEN) {
  std::string out(ISTR);
  // Compared as signed 64-bit, so a negative PADLEN adds nothing.
  if (static_cast<int64_t>(out.size()) < PADLEN) out.append(static_cast<size_t>(PADLEN) - out.size(), ' ');
  return out;
}

std::string percent_text(int64_t MINOR, int64_t MAJOR) {
  const double value = MAJOR == 0 ? 0.0 : static_cast<double>(MINOR) / static_cast<double>(MAJOR) * 100.0;
  char text[64];
  std::snprintf(text, sizeof text, "%5.2f", value);
  return text;
}

void REPORT_TIME(int32_t SECONDS, std::string& G_MSG) {
  int32_t S = SECONDS;
  G_MSG += std::to_string(S) + " Seconds";
  // Up to 60 seconds the plain count is the whole text.
  if (S <= MSECS) return;
  G_MSG += " or ";
  // Strict comparisons here and below keep an exact unit in the next smaller one: 86400 gives "24
  // Hours 0 Seconds ", 3600 gives "60 Minutes 0 Seconds ".
  if (S > DSECS) {
    G_MSG += std::to_string(S / DSECS) + " Days ";
    S %= DSECS;
  }
  if (S > HSECS) {
    G_MSG += std::to_string(S / HSECS) + (S / HSECS > 1 ? " Hours " : " Hour ");
    S %= HSECS;
  }
  if (S > MSECS) {
    G_MSG += std::to_string(S / MSECS) + (S / MSECS > 1 ? " Minutes " : " Minute ");
    S %= MSECS;
  }
  G_MSG += std::to_string(S) + " Seconds ";
}

int32_t elapsed_seconds(int32_t START_TIME, int32_t now) {
  int32_t elapsed = now - START_TIME;
  // From 86390 to 5 the difference is -86385, and adding a day gives 15.
  if (elapsed < 0) elapsed += DSECS;
  return elapsed < 1 ? 1 : elapsed;
}

std::string coverage_label(int32_t N) {
  if (const ListName* name = named(N)) return name->label + spaces(name->label_spaces);
  // List 11 gets 20 characters, three fewer than lists 1 to 9.
  return std::to_string(N) + spaces(18);
}

std::string type_list_title(int32_t N) {
  const ListName* name = named(N);
  return "Types Found In Collo List " + (name != nullptr ? std::string(name->title) : std::to_string(N));
}

std::string family_list_title(int32_t N) {
  if (const ListName* name = named(N))
    return "Families Found In Collo List " + std::string(name->family) + spaces(name->family_spaces);
  return "Families Found In Collo List " + std::to_string(N) + spaces(15);
}

}  // namespace brixtel
