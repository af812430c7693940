#include "baselists/ListLines.h"

#include <limits>
#include <utility>

#include "core/Constants.h"
#include "io/Text.h"
#include "scan/UnicodeForm.h"

namespace brixtel {

std::vector<std::string> read_list_lines(const std::string& path, const G_VALID_CHARS_TYPE& G_VALID_CHARS,
                                         const TextReading& reading, std::vector<int32_t>* numbers,
                                         std::vector<std::string>* written) {
  std::vector<std::string> lines;
  int32_t number = 0;
  const auto kept = [&](const std::string& line) {
    if (numbers != nullptr) numbers->push_back(number);
    if (written != nullptr) written->push_back(line);
  };
  if (reading.unicode) {
    UnicodeForm form(G_VALID_CHARS);
    std::string formed;
    for (std::string& line : read_text_lines(path, LineEnds::kLfOrCrLf, reading)) {
      ++number;
      if (is_blank(line)) continue;
      kept(line);
      if (form.apply(line, formed)) {
        line.swap(formed);
      } else {
        lower_in_place(line);
      }
      lines.push_back(std::move(line));
    }
    return lines;
  }
  LineReader BASE_TABLE(path);
  std::string line;
  while (BASE_TABLE.next(line)) {
    ++number;
    if (is_blank(line)) continue;
    kept(line);
    lower_in_place(line);
    lines.push_back(std::move(line));
  }
  return lines;
}

int32_t take_family_total(std::string& line) {
  size_t digits = 0;
  int64_t value = 0;
  bool fits = true;
  while (digits < line.size() && line[digits] >= '0' && line[digits] <= '9') {
    if (fits) {
      value = value * 10 + (line[digits] - '0');
      fits = value <= std::numeric_limits<int32_t>::max();
    }
    ++digits;
  }
  if (digits == 0) return 0;
  line.erase(0, digits < line.size() ? digits + 1 : digits);
  return fits ? static_cast<int32_t>(value) : 0;
}

void merge_tab_pairs(std::string& line) {
  if (line.find("\t\t") == std::string::npos) return;
  std::string merged;
  merged.reserve(line.size());
  for (size_t i = 0; i < line.size(); ++i) {
    merged.push_back(line[i]);
    if (line[i] == TAB && i + 1 < line.size() && line[i + 1] == TAB) ++i;
  }
  line.swap(merged);
}

void strip_trailing_count(std::string& text) {
  while (!text.empty() && (text.back() == SPACE || (text.back() >= '0' && text.back() <= '9'))) text.pop_back();
}

}  // namespace brixtel
