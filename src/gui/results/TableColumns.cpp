/*
 * Copies the chosen columns of a table into memory by having the table write each row into a sink,
 * then answers lookups from those copies. The constructor works out which place each table column
 * takes, and the sink counts the cells of a row to know which column a value belongs to. Later
 * reads find their cell by row, and a row past the end of a column gives an invalid value, zero or
 * an empty string. The column index is not checked, so callers must keep it below columns().
 */
#include "gui/results/TableColumns.h"

#include <algorithm>

namespace brixtel {

// Keeps the cells of the chosen columns as the table writes its rows.
class ColumnSink : public RowSink {
 public:
  ColumnSink(TableColumns& out, std::vector<int> slot_of_column) : out_(out), slot_of_(std::move(slot_of_column)) {}

  // The cell keeps an offset into the column's buffer, not a pointer, because a later append may
  // move the buffer. After "ab", the value "cde" gets text_begin 2 and text_size 3.
  void text(std::string_view value) override {
    TableColumns::Column* column = next_column();
    if (column == nullptr) return;
    TableColumns::Cell cell;
    cell.kind = TableColumns::Cell::Kind::kText;
    cell.text_begin = column->texts.size();
    cell.text_size = static_cast<uint32_t>(value.size());
    column->texts.append(value);
    column->cells.push_back(cell);
  }
  // The -1 leaves the column's places as they are, so whole numbers do not disturb those set by
  // decimals.
  void whole(int64_t value) override {
    TableColumns::Cell cell;
    cell.kind = TableColumns::Cell::Kind::kWhole;
    cell.whole = value;
    keep(cell, -1);
  }
  void decimal(double value, int places) override {
    TableColumns::Cell cell;
    cell.kind = TableColumns::Cell::Kind::kDecimal;
    cell.decimal = value;
    keep(cell, places);
  }
  // Without this reset the next row's cells would be counted on from the last row's and miss their
  // columns.
  void end_row() override { column_ = 0; }
  // The per-file counts are never shown, and a measure of a column not
  // chosen need not be computed.
  bool takes_file_columns() const override { return false; }
  bool takes(size_t column) const override { return column < slot_of_.size() && slot_of_[column] >= 0; }

 private:
  // A number cell, in its column when that is chosen.
  void keep(const TableColumns::Cell& cell, int places) {
    TableColumns::Column* column = next_column();
    if (column == nullptr) return;
    column->cells.push_back(cell);
    column->numbers = true;
    // One value serves the whole column: the last decimal written decides how all of them are
    // shown.
    if (places >= 0) column->places = places;
  }

  // The chosen column of the cell that comes now, or null.
  TableColumns::Column* next_column() {
    // The count moves on for unchosen cells too, since it stands for the table's column number.
    // The table must therefore send a cell even for a column that takes() refuses.
    const size_t column = column_++;
    if (column >= slot_of_.size() || slot_of_[column] < 0) return nullptr;
    return &out_.columns_[static_cast<size_t>(slot_of_[column])];
  }

  TableColumns& out_;
  std::vector<int> slot_of_;  // by table column: its place among the chosen, or -1
  size_t column_ = 0;
};

TableColumns::TableColumns(const Table& table, const std::vector<std::string>& fields)
    : rows_(table.rows), columns_(fields.size()) {
  // With the header {type, freq, range} and the fields {range, type} this becomes {1, -1, 0}. A
  // field named twice fills only its last place.
  std::vector<int> slot_of(table.header.size(), -1);
  for (size_t i = 0; i < fields.size(); ++i) {
    const auto found = std::find(table.header.begin(), table.header.end(), fields[i]);
    if (found != table.header.end()) {
      slot_of[static_cast<size_t>(found - table.header.begin())] = static_cast<int>(i);
      columns_[i].cells.reserve(rows_);
    }
  }
  ColumnSink sink(*this, std::move(slot_of));
  for (size_t row = 0; row < rows_; ++row) table.write_row(row, sink);
}

const TableColumns::Cell* TableColumns::cell(size_t row, size_t column) const {
  const std::vector<Cell>& cells = columns_[column].cells;
  // A field the header lacks has no cells at all, so this test also covers its rows.
  return row < cells.size() ? &cells[row] : nullptr;
}

QString TableColumns::text_of(const Column& column, const Cell& cell) const {
  return QString::fromUtf8(column.texts.data() + cell.text_begin, static_cast<qsizetype>(cell.text_size));
}

QVariant TableColumns::value(size_t row, size_t column) const {
  const Cell* found = cell(row, column);
  if (found == nullptr) return {};
  switch (found->kind) {
    case Cell::Kind::kWhole:
      return QVariant::fromValue(static_cast<qint64>(found->whole));
    case Cell::Kind::kDecimal:
      return found->decimal;
    case Cell::Kind::kText:
      return text_of(columns_[column], *found);
    case Cell::Kind::kNone:
      break;
  }
  return {};
}

double TableColumns::number(size_t row, size_t column) const {
  const Cell* found = cell(row, column);
  if (found == nullptr) return 0;
  if (found->kind == Cell::Kind::kWhole) return static_cast<double>(found->whole);
  return found->kind == Cell::Kind::kDecimal ? found->decimal : 0;
}

const QString& TableColumns::folded(size_t row, size_t column) const {
  static const QString kNone;
  const Column& of = columns_[column];
  // Number cells get an empty string so that the index stays the row. The list is filled once and
  // not grown again, which keeps returned references valid while the object stays unchanged.
  if (of.folded.empty() && !of.cells.empty()) {
    of.folded.reserve(of.cells.size());
    for (const Cell& each : of.cells)
      of.folded.push_back(each.kind == Cell::Kind::kText ? text_of(of, each).toCaseFolded() : QString());
  }
  return row < of.folded.size() ? of.folded[row] : kNone;
}

QString TableColumns::text(size_t row, size_t column) const {
  const Cell* found = cell(row, column);
  if (found == nullptr) return {};
  switch (found->kind) {
    case Cell::Kind::kWhole:
      return QString::number(found->whole);
    case Cell::Kind::kDecimal: {
      // A value a rounding short of zero shows as the tables write it: 0.0000, not -0.0000.
      QString shown = QString::number(found->decimal, 'f', columns_[column].places);
      // The sign goes only when every digit is a zero: "-0.0000" has 5 zeros and 7 characters less
      // sign and point, while "-0.0010" has 4 and keeps its sign. Without decimals only the sign
      // is subtracted.
      if (shown.startsWith('-') && shown.count('0') == shown.size() - (shown.contains('.') ? 2 : 1)) shown.remove(0, 1);
      return shown;
    }
    case Cell::Kind::kText:
      return text_of(columns_[column], *found);
    case Cell::Kind::kNone:
      break;
  }
  return {};
}

bool TableColumns::numeric(size_t column) const { return columns_[column].numbers; }

}  // namespace brixtel
