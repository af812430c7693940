/*
 * Sorts and narrows the rows by reading the source model's cells directly. Both lessThan() and
 * filterAcceptsRow() cast the source model without a check, so it must be a FigureTableModel. A
 * row has to pass the list test and the text test.
 */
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

// The text is folded once here, not again for each row tested.
void FigureFilter::set_text(const QString& text) {
  if (text == text_) return;
  text_ = text;
  folded_text_ = text.toCaseFolded();
  invalidateRowsFilter();
}

bool FigureFilter::lessThan(const QModelIndex& left, const QModelIndex& right) const {
  const TableColumns& cells = static_cast<const FigureTableModel*>(sourceModel())->cells();
  const auto a = static_cast<size_t>(left.row());
  const auto b = static_cast<size_t>(right.row());
  const auto column = static_cast<size_t>(left.column());
  // Text columns compare in folded form, so case does not affect their order.
  if (!cells.numeric(column)) return cells.folded(a, column) < cells.folded(b, column);
  return cells.number(a, column) < cells.number(b, column);
}

bool FigureFilter::filterAcceptsRow(int source_row, const QModelIndex& source_parent) const {
  static_cast<void>(source_parent);
  if (list_ == 0 && text_.isEmpty()) return true;
  const auto* figures = static_cast<const FigureTableModel*>(sourceModel());
  const TableColumns& cells = figures->cells();
  const auto row = static_cast<size_t>(source_row);
  const int list_column = figures->column_of("list");
  // A table without a "list" column ignores the chosen list instead of losing all its rows.
  if (list_ != 0 && list_column >= 0 && cells.number(row, static_cast<size_t>(list_column)) != list_) return false;
  if (text_.isEmpty()) return true;
  // One match is enough. Tables differ in their columns, so fields this one lacks are skipped.
  for (const char* field : {"head", "type", "members", "item", "candidate", "entry", "words_found"}) {
    const int column = figures->column_of(field);
    if (column >= 0 && cells.folded(row, static_cast<size_t>(column)).contains(folded_text_)) return true;
  }
  return false;
}

}  // namespace brixtel
