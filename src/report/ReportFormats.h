// The small text formats of the result file: padding, percentages, the time
// text, the elapsed time, and the labels and titles that name a list by its
// number. Used by WRITE_REPORT.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace brixtel {

// Appends the decimal value right-aligned in width places (in full when
// longer): pad_left without a string of its own, for the list tables' many
// numbers.
void append_right_aligned(std::string& out, int64_t value, int width);

// ISTR followed by spaces up to PADLEN characters; longer texts unchanged.
std::string STRPAD(std::string_view ISTR, int32_t PADLEN);

// The text WRITE_PERCENT writes: MINOR / MAJOR x 100 as C's "%5.2f" prints it
// (" 0.00" when MAJOR is 0).
std::string percent_text(int64_t MINOR, int64_t MAJOR);

// Appends the time text for SECONDS to G_MSG: "125 Seconds or 2 Minutes 5 Seconds ".
void REPORT_TIME(int32_t SECONDS, std::string& G_MSG);

// Seconds from START_TIME to now, both seconds since midnight. A run that
// passes midnight has a negative difference, which is a day short; the
// result is at least 1, so rates may divide by it.
int32_t elapsed_seconds(int32_t START_TIME, int32_t now);

// The label of list N in the coverage table, with its spaces (23 characters
// for lists 1 to 9).
std::string coverage_label(int32_t N);

// The title line of the type table of list N.
std::string type_list_title(int32_t N);

// The title of the family table of list N, with its spaces; the table's header
// continues the line.
std::string family_list_title(int32_t N);

}  // namespace brixtel
