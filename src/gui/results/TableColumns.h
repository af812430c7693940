// Chosen columns of one of the engine's analysis tables, read once into
// memory for the window: every cell as the number or text the table writes,
// decimals with their places. The per-file count columns are passed over.
// A column is a run of 16-byte cells and one buffer of its texts, so tens of
// thousands of rows cost a few allocations; a cell's QString is made when it
// is asked for.
#pragma once

#include <QString>
#include <QVariant>
#include <cstdint>
#include <string>
#include <vector>

#include "tables/Table.h"

namespace brixtel {

class TableColumns {
 public:
  TableColumns() = default;
  // Reads the columns of `table` named in `fields` (its header's names), in
  // that order. A field the header lacks reads as an empty column.
  TableColumns(const Table& table, const std::vector<std::string>& fields);

  size_t rows() const { return rows_; }
  size_t columns() const { return columns_.size(); }
  // qint64, double or QString; invalid past the last row.
  QVariant value(size_t row, size_t column) const;
  // A number cell's value (0 for a text), for sorting and narrowing.
  double number(size_t row, size_t column) const;
  // A text cell case-folded, for sorting and narrowing in any case; "" for a
  // number. A column's folded texts are made on the first call for it.
  const QString& folded(size_t row, size_t column) const;
  // The cell as the tables write it: decimals with their places.
  QString text(size_t row, size_t column) const;
  // Whether the column holds numbers (among them perhaps empty cells).
  bool numeric(size_t column) const;

 private:
  friend class ColumnSink;

  struct Cell {
    enum class Kind : uint8_t { kNone, kWhole, kDecimal, kText } kind = Kind::kNone;
    uint32_t text_size = 0;  // a text: its bytes in the column's texts from `text_begin`
    union {
      int64_t whole = 0;
      double decimal;
      uint64_t text_begin;
    };
  };
  struct Column {
    std::vector<Cell> cells;  // by row
    std::string texts;        // the text cells' UTF-8, one after another
    int places = -1;          // of its decimals; -1 for none
    bool numbers = false;     // it holds a number: its empty texts sort as 0
    mutable std::vector<QString> folded;  // by row, once asked for
  };

  const Cell* cell(size_t row, size_t column) const;
  QString text_of(const Column& column, const Cell& cell) const;

  size_t rows_ = 0;
  std::vector<Column> columns_;
};

}  // namespace brixtel
