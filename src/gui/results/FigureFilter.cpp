#include "gui/results/FigureFilter.h"

#include "gui/results/FigureTableModel.h"

namespace brixtel {

FigureFilter::FigureFilter(QObject* parent) : QSortFilterProxyModel(parent) {
  setSortRole(FigureTableModel::kValueRole);
}

void FigureFilter::set_list(int list) {
  if (list == list_) return;
  list_ = list;
  invalidateRowsFilter();
}

void FigureFilter::set_text(const QString& text) {
  if (text == text_) return;
  text_ = text;
  invalidateRowsFilter();
}

QString FigureFilter::cell(int source_row, const char* field, const QModelIndex& parent) const {
  const auto* figures = static_cast<const FigureTableModel*>(sourceModel());
  const int column = figures->column_of(field);
  if (column < 0) return {};
  return figures->index(source_row, column, parent).data(FigureTableModel::kValueRole).toString();
}

bool FigureFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  const TableColumns& cells = static_cast<const FigureTableModel*>(sourceModel())->cells();
  const auto a = static_cast<size_t>(left.row());
  const auto b = static_cast<size_t>(right.row());
  const auto column = static_cast<size_t>(left.column());
  if (!cells.numeric(column)) return cells.folded(a, column) < cells.folded(b, column);
  return cells.value(a, column).toDouble() < cells.value(b, column).toDouble();
}

bool FigureFilter::filterAcceptsRow(int source_row, const QModelIndex& source_parent) const {
  if (list_ != 0 && cell(source_row, "list", source_parent).toInt() != list_) return false;
  if (text_.isEmpty()) return true;
  for (const char* field : {"head", "type", "members"}) {
    if (cell(source_row, field, source_parent).contains(text_, Qt::CaseInsensitive)) return true;
  }
  return false;
}

}  // namespace brixtel
