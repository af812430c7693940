#include "gui/results/TableColumns.h"

#include <algorithm>

namespace brixtel {

// Keeps the cells of the chosen columns as the table writes its rows.
class ColumnSink : public RowSink {
 public:
  ColumnSink(TableColumns& out, std::vector<int> slot_of_column) : out_(out), slot_of_(std::move(slot_of_column)) {}

  void text(std::string_view value) override {
    const int slot = next_slot();
    if (slot < 0) return;
    QString text = QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
    out_.folded_[static_cast<size_t>(slot)].push_back(text.toCaseFolded());
    keep(slot, std::move(text), -1);
  }
  void whole(int64_t value) override {
    const int slot = next_slot();
    if (slot >= 0) keep(slot, QVariant::fromValue(static_cast<qint64>(value)), -1);
  }
  void decimal(double value, int places) override {
    const int slot = next_slot();
    if (slot >= 0) keep(slot, value, places);
  }
  void end_row() override { column_ = 0; }
  // The per-file counts are never shown.
  bool takes_file_columns() const override { return false; }

 private:
  // The place among the chosen of the cell that comes now, or -1.
  int next_slot() {
    const size_t column = column_++;
    return column < slot_of_.size() ? slot_of_[column] : -1;
  }

  void keep(int slot, QVariant value, int places) {
    out_.cells_[static_cast<size_t>(slot)].push_back(std::move(value));
    if (places >= 0) out_.places_[static_cast<size_t>(slot)] = places;
  }

  TableColumns& out_;
  std::vector<int> slot_of_;  // by table column: its place among the chosen, or -1
  size_t column_ = 0;
};

TableColumns::TableColumns(const Table& table, const std::vector<std::string>& fields)
    : rows_(table.rows), cells_(fields.size()), folded_(fields.size()), places_(fields.size(), -1) {
  std::vector<int> slot_of(table.header.size(), -1);
  for (size_t i = 0; i < fields.size(); ++i) {
    const auto found = std::find(table.header.begin(), table.header.end(), fields[i]);
    if (found != table.header.end()) slot_of[static_cast<size_t>(found - table.header.begin())] = static_cast<int>(i);
    cells_[i].reserve(rows_);
  }
  ColumnSink sink(*this, std::move(slot_of));
  for (size_t row = 0; row < rows_; ++row) table.write_row(row, sink);
}

const QVariant& TableColumns::value(size_t row, size_t column) const {
  static const QVariant kNone;
  const std::vector<QVariant>& cells = cells_[column];
  return row < cells.size() ? cells[row] : kNone;
}

const QString& TableColumns::folded(size_t row, size_t column) const {
  static const QString kNone;
  const std::vector<QString>& cells = folded_[column];
  return row < cells.size() ? cells[row] : kNone;
}

QString TableColumns::text(size_t row, size_t column) const {
  const QVariant& cell = value(row, column);
  if (places_[column] >= 0 && cell.typeId() == QMetaType::Double) return QString::number(cell.toDouble(), 'f', places_[column]);
  return cell.toString();
}

bool TableColumns::numeric(size_t column) const {
  const std::vector<QVariant>& cells = cells_[column];
  return !cells.empty() && cells.front().typeId() != QMetaType::QString;
}

}  // namespace brixtel
