// The types or the families of a run as a table model: the chosen columns of
// the engine's analysis table, read once when a run ends, so that tens of
// thousands of rows scroll and sort through a view without a widget a row.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <string>
#include <vector>

#include "gui/results/TableColumns.h"

namespace brixtel {

class FigureTableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  // The role that gives a cell's number or text for sorting and filtering.
  static constexpr int kValueRole = Qt::UserRole;

  struct Column {
    std::string field;  // the engine table's header name
    QString title;      // the view's
    QString tip = {};   // its header's tooltip: what a short title stands for
  };

  explicit FigureTableModel(std::vector<Column> columns, QObject* parent = nullptr);

  // The rows of `table` from now on; an empty Table shows none.
  void fill(const Table& table);
  // The rows of `cells`, read with fields(columns) of this model's columns.
  void show(TableColumns cells);
  // The engine table's header names of `columns`, in order.
  static std::vector<std::string> fields(const std::vector<Column>& columns);

  const TableColumns& cells() const { return cells_; }
  // The column showing `field`, or -1.
  int column_of(const std::string& field) const;
  // Rows whose cell in the column of `field` holds a text are shown in italics.
  void mark_rows_by(const std::string& field) { marking_ = column_of(field); }
  bool marked(int row) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::vector<Column> columns_;
  TableColumns cells_;
  int marking_ = -1;
};

}  // namespace brixtel
