/*
 * Walks the lines of a base list as families, each a head line with its members below.
 * GOT_HEAD_WRD, GOT_MEMBER_WRD and SKIP_MEMBERS move one shared cursor, LINENUM, so a caller takes
 * a head and then reads or skips its members before asking for the next head; a member left over
 * would be logged as having no headword. Both readers lower-case a line and pass it to
 * GOT_BASE_WRD, which takes the text from the front and the count from the back. A line without
 * usable text is logged and passed over, so it does not end the family.
 */
#include "baselists/ColloHeader.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "baselists/ListLines.h"
#include "io/Text.h"

namespace brixtel {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The count text: a signed decimal number after optional blanks and TABs.
// kNoNumber when the text is not such a number.
struct CountText {
  enum Kind { kNumber, kNoNumber, kTooLarge } kind = kNoNumber;
  // With kTooLarge this is the int64_t limit on the side of the sign, so a caller can still tell a
  // huge positive count from a huge negative one.
  int64_t value = 0;
};

CountText parse_count(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == SPACE || text[i] == TAB)) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Empty text, blanks alone or a lone sign hold no digits and are no number.
  if (i == text.size()) return {};
  int64_t magnitude = 0;
  bool too_large = false;
  for (; i < text.size(); ++i) {
    // Still tested once too_large is set, so a stray character after many digits gives kNoNumber,
    // not kTooLarge.
    if (!is_digit(text[i])) return {};
    const int digit = text[i] - '0';
    // Tests before multiplying, as signed overflow is undefined. With 922337203685477580 so far, a
    // 7 still fits and gives the largest int64_t, while an 8 does not.
    too_large = too_large || magnitude > (std::numeric_limits<int64_t>::max() - digit) / 10;
    if (!too_large) magnitude = magnitude * 10 + digit;
  }
  if (too_large) return {CountText::kTooLarge, negative ? std::numeric_limits<int64_t>::min()
                                                        : std::numeric_limits<int64_t>::max()};
  return {CountText::kNumber, negative ? -magnitude : magnitude};
}

bool is_member(const std::string& line) {
  // A TAB followed by "#" passes here too, so the readers must test is_comment first.
  return !line.empty() && (line[0] == TAB || line[0] == SPACE || line[0] == STAR);
}

// A skipped line: the line itself, one blank line, then the reason.
void report_skipped(MessageLog& log, const std::string& line, const char* reason, int32_t LINENUM) {
  log.WRITE_MSG(line, "SKIPPING ", 1);
  log.WRITE_MSG(reason + std::to_string(LINENUM), "ERROR ", 0);
}

}  // namespace

bool is_comment(const std::string& line) {
  return (!line.empty() && line[0] == HASH) || (line.size() > 1 && line[1] == HASH);
}

void report_too_large(MessageLog& log, std::string_view what, int32_t LINENUM, std::string_view digits) {
  log.WRITE_MSG(std::string(what) + " at line " + std::to_string(LINENUM) + " holds a number too large to keep, " +
                    std::string(digits) + ": the line is kept as written",
                "ERROR ", 1);
}

// Text and count are found independently: the text is the first run of valid characters, the count
// the last run of digits before FINISH. Digits that the letter classes accept can therefore also
// end up in WRD, which is why callers run strip_trailing_count on it. WRD is cleared even when the
// result is false.
bool GOT_BASE_WRD(const std::string& LINE, std::string& WRD, int64_t& COUNT, bool& WTAB, int32_t LINENUM,
                  int32_t INDEX, int32_t FINISH, const G_VALID_CHARS_TYPE& G_VALID_CHARS, MessageLog& log,
                  bool* COUNT_TOO_LARGE) {
  WRD.clear();
  WTAB = is_member(LINE);
  if (COUNT_TOO_LARGE != nullptr) *COUNT_TOO_LARGE = false;
  // 0-based half-open range [pos, end) of the positions to examine.
  size_t pos = static_cast<size_t>(std::max(INDEX, 1) - 1);
  // A 1-based inclusive FINISH equals a 0-based exclusive end: 1 to 5 examines bytes 0 to 4. A
  // negative or overlong FINISH is clamped.
  const size_t end = std::min(static_cast<size_t>(std::max(FINISH, 0)), LINE.size());
  size_t length = 1;  // of the character at pos: more than one byte only in Unicode text
  while (pos < end && G_VALID_CHARS.class_at(LINE, pos, length) < 2) pos += length;
  bool full = false;  // a character did not fit: the rest is dropped, never a part of one kept
  for (; pos < end && G_VALID_CHARS.class_at(LINE, pos, length) >= 1; pos += length) {
    full = full || WRD.size() + length > static_cast<size_t>(MAX_WRD_LENGTH);
    if (!full) WRD.append(LINE, pos, length);
  }
  if (WRD.empty()) return false;

  size_t last = end;
  while (last > 0 && !is_digit(LINE[last - 1])) --last;
  // No digit at all is a plain entry without a count, so nothing is logged.
  if (last == 0) {
    COUNT = 0;
    return true;
  }
  size_t first = last - 1;
  while (first > 0 && is_digit(LINE[first - 1])) --first;
  // Takes in the one character before the digits, where a sign would stand. TAB and "12" parse as
  // 12, "-5" as -5, and a letter as in "x12" makes it no number.
  const size_t text_begin = first > 0 ? first - 1 : 0;
  const CountText value = parse_count(std::string_view(LINE).substr(text_begin, last - text_begin));
  // A too large negative count has a value below zero and falls to the next branch, where it is
  // reset like other bad counts.
  if (value.kind == CountText::kTooLarge && value.value > 0) {
    // A count this large is no mistake of a reader's making: it is kept.
    std::string text = WRD;
    strip_trailing_count(text);
    report_too_large(log, "Entry: " + text, LINENUM, std::string_view(LINE).substr(first, last - first));
    if (COUNT_TOO_LARGE != nullptr) *COUNT_TOO_LARGE = true;
    COUNT = value.value;
  } else if (value.kind != CountText::kNumber || value.value < 0) {
    log.WRITE_MSG("Entry: " + WRD + "has bad count value: " +
                      std::to_string(value.kind == CountText::kNumber ? value.value : 0) + " resetting to zero",
                  "ERROR ", 1);
    COUNT = 0;
  } else {
    COUNT = value.value;
  }
  return true;
}

bool GOT_HEAD_WRD(const ParseInput& in, int32_t& LINENUM, std::string& WRD, int64_t& COUNT) {
  const auto& lines = in.BASELINES;
  while (LINENUM >= 0 && static_cast<size_t>(LINENUM) < lines.size()) {
    const std::string& line = lines[static_cast<size_t>(LINENUM)];
    // From here LINENUM is the 1-based number of the line just read and also the 0-based index of
    // the next one. Callers rely on this when they look back at LINENUM - 1.
    ++LINENUM;
    if (line.empty() || is_comment(line)) continue;
    if (is_member(line)) {
      report_skipped(in.log, line, "Member word in basewrd file has no associated headword! Skipping line: ",
                     LINENUM);
      continue;
    }
    const std::string lowered = to_lower(line);
    bool WTAB = false;
    if (GOT_BASE_WRD(lowered, WRD, COUNT, WTAB, in.file_line(LINENUM), 1, static_cast<int32_t>(lowered.size()),
                     in.G_VALID_CHARS, in.log))
      return true;
    report_skipped(in.log, lowered, "Invalid Headword in basewrd file! Skipping line: ", LINENUM);
  }
  return false;
}

bool GOT_MEMBER_WRD(const ParseInput& in, int32_t& LINENUM, std::string& WRD, int64_t& COUNT) {
  const auto& lines = in.BASELINES;
  while (LINENUM >= 0 && static_cast<size_t>(LINENUM) < lines.size()) {
    const std::string& line = lines[static_cast<size_t>(LINENUM)];
    ++LINENUM;
    if (line.empty() || is_comment(line)) continue;
    if (!is_member(line)) {
      // Undoes the advance, or the next family would lose its head and its members would be
      // skipped as orphans.
      --LINENUM;  // the head line of the next family, for GOT_HEAD_WRD
      return false;
    }
    const std::string lowered = to_lower(line);
    bool WTAB = false;
    if (GOT_BASE_WRD(lowered, WRD, COUNT, WTAB, in.file_line(LINENUM), 1, static_cast<int32_t>(lowered.size()),
                     in.G_VALID_CHARS, in.log))
      return true;
    report_skipped(in.log, lowered, "Invalid type in basewrd file! Skipping line: ", LINENUM);
  }
  return false;
}

void SKIP_MEMBERS(const std::vector<std::string>& BASELINES, int32_t& LINENUM) {
  while (LINENUM >= 0 && static_cast<size_t>(LINENUM) < BASELINES.size()) {
    const std::string& line = BASELINES[static_cast<size_t>(LINENUM)];
    ++LINENUM;
    // Blank lines do not end a family; the first line that is neither blank, comment nor member
    // does, and the cursor is put back on it.
    if (line.empty() || is_comment(line) || is_member(line)) continue;
    --LINENUM;
    return;
  }
}

}  // namespace brixtel
