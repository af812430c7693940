// Chosen columns of one of the engine's analysis tables, read once into
// memory for the window: every cell as the number or text the table writes,
// decimals with their places. The per-file count columns are passed over.
#pragma once

#include <QString>
#include <QVariant>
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
  size_t columns() const { return cells_.size(); }
  // qint64, double or QString; invalid past the last row.
  const QVariant& value(size_t row, size_t column) const;
  // A text cell case-folded, for sorting in any case; "" for a number.
  const QString& folded(size_t row, size_t column) const;
  // The cell as the tables write it: decimals with their places.
  QString text(size_t row, size_t column) const;
  bool numeric(size_t column) const;

 private:
  friend class ColumnSink;
  size_t rows_ = 0;
  std::vector<std::vector<QVariant>> cells_;  // by column
  std::vector<std::vector<QString>> folded_;  // by column; empty for numbers
  std::vector<int> places_;                   // by column; -1 for a column of no decimals
};

}  // namespace brixtel
