/*
 * Turns a list file into the lines that loading and updating parse, and takes counts off those
 * lines. read_list_lines comes first; merge_tab_pairs and take_family_total then ready a line for
 * parsing, and strip_trailing_count cleans the text parsed from it. The line helpers edit their
 * string in place and keep no state between calls.
 */
#include "baselists/ListLines.h"

#include <limits>
#include <optional>
#include <utility>

#include "core/Constants.h"
#include "io/Text.h"
#include "scan/EntryPattern.h"
#include "scan/UnicodeForm.h"

namespace brixtel {

std::vector<std::string> read_list_lines(const std::string& path, const G_VALID_CHARS_TYPE& G_VALID_CHARS,
                                         const TextReading& reading, std::vector<int32_t>* numbers,
                                         std::vector<std::string>* written, bool* lone_cr_ends) {
  std::string text;
  if (reading.unicode) {
    text = read_text(path, reading).text;
  } else {
    text = read_file(path);
    drop_bom(text);
  }
  // Decided on the whole text before splitting, since it selects which line ends split_lines
  // accepts.
  const bool lone_cr = lone_cr_line_ends(text);
  if (lone_cr_ends != nullptr) *lone_cr_ends = lone_cr;
  std::vector<std::string> lines = split_lines(text, lone_cr ? LineEnds::kAnyWithCr : LineEnds::kLfOrCrLf);
  std::optional<UnicodeForm> form;
  if (reading.unicode) form.emplace(G_VALID_CHARS);
  std::string formed;
  size_t kept = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string& line = lines[i];
    if (is_blank(line)) continue;
    if (numbers != nullptr) numbers->push_back(static_cast<int32_t>(i + 1));
    if (written != nullptr) written->push_back(line);
    if (form && may_be_pattern(line)) line = with_ascii_gaps(line);
    if (form && form->apply(line, formed))
      line.swap(formed);
    else
      lower_in_place(line);
    // Closes the gaps left by blank lines; the test avoids moving a string onto itself, which
    // could lose its text.
    if (kept != i) lines[kept] = std::move(line);
    ++kept;
  }
  lines.resize(kept);
  return lines;
}

int64_t take_family_total(std::string& line, bool* too_large) {
  size_t digits = 0;
  int64_t value = 0;
  bool fits = true;
  // Runs on after an overflow, so that the whole number is taken off the line, not just the part
  // that fitted.
  while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') {
    const int digit = line[digits] - '0';
    fits = fits && value <= (std::numeric_limits<int64_t>::max() - digit) / 10;
    if (fits) value = value * 10 + digit;
    ++digits;
  }
  if (too_large != nullptr) *too_large = !fits;
  if (digits == 0) return 0;
  // "120", TAB and "make progress" leave "make progress"; a line of digits alone becomes empty.
  line.erase(0, digits < line.size() ? digits + 1 : digits);
  return fits ? value : 0;
}

// To be called before take_family_total, which erases these digits; a total too large to hold can
// then still be logged as written.
std::string leading_digits(const std::string& line) {
  size_t digits = 0;
  while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') ++digits;
  return line.substr(0, digits);
}

int64_t capped_count_sum(int64_t a, int64_t b) {
  int64_t sum = 0;
  // A sum overflows only when both have the same sign, so the sign of b tells which limit was
  // passed.
  if (__builtin_add_overflow(a, b, &sum))
    return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  return sum;
}

void merge_tab_pairs(std::string& line) {
  if (line.find("\t\t") == std::string::npos) return;
  std::string merged;
  merged.reserve(line.size());
  for (size_t i = 0; i < line.size(); ++i) {
    merged.push_back(line[i]);
    // Skips the second TAB of a pair, so three TABs become two and four become two.
    if (line[i] == TAB && i + 1 < line.size() && line[i + 1] == TAB) ++i;
  }
  line.swap(merged);
}

void strip_trailing_count(std::string& text) {
  const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  size_t end = text.size();
  while (end > 0 && (text[end - 1] == SPACE || is_digit(text[end - 1]))) --end;
  // A sign after a blank and before the count's digits is the count's.
  if (end >= 2 && end < text.size() && is_digit(text[end]) && (text[end - 1] == '-' || text[end - 1] == '+') &&
      text[end - 2] == SPACE) {
    // "play a role -5" has lost its 5 by now and loses the sign and blank here, giving "play a
    // role". In "role - 5" a blank follows the sign, so the sign stays.
    --end;
    while (end > 0 && text[end - 1] == SPACE) --end;
  }
  text.resize(end);
}

}  // namespace brixtel
