// One analysis table read row by row: its name, a header row, and its rows,
// each written on demand from the run's figures to a RowSink. No table is
// held whole, so the delimited-text and workbook writers stream them, and
// both can read the same table at once (writing a row only reads).
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace brixtel {

// Where the cells of a table go, left to right, row after row.
class RowSink {
 public:
  virtual ~RowSink() = default;
  virtual void text(std::string_view value) = 0;
  virtual void whole(int64_t value) = 0;
  // A decimal written with `places` places.
  virtual void decimal(double value, int places) = 0;
  virtual void end_row() = 0;
  // False: the row stops before the per-file count columns (a reader that
  // shows only the leading columns spares their cells).
  virtual bool takes_file_columns() const { return true; }
  // False for a column whose cell the sink passes over: a costly measure
  // there need not be computed, and any number of its kind may stand in.
  virtual bool takes(size_t column) const {
    static_cast<void>(column);
    return true;
  }
};

struct Table {
  std::string name;  // file name without extension, sheet name
  std::vector<std::string> header;
  size_t rows = 0;          // below the header
  size_t file_columns = 0;  // the last columns of the header, one per input file
  // Writes row `row` (0 to rows - 1) with one cell per header column, or
  // per column before the file columns when the sink takes none.
  std::function<void(size_t row, RowSink& sink)> write_row;
};

}  // namespace brixtel
