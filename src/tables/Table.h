// One analysis table as plain data: its name, a header row and rows of
// cells that are texts, whole numbers or decimals. The delimited-text and
// workbook writers, the log's coverage line and the window read these.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace brixtel {

// A decimal and the places it is written with.
struct Decimal {
  double value = 0.0;
  int places = 2;
};

using Cell = std::variant<std::string, int64_t, Decimal>;

struct Table {
  std::string name;  // file name without extension, sheet name
  std::vector<std::string> header;
  std::vector<std::vector<Cell>> rows;
};

}  // namespace brixtel
