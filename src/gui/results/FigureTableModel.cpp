/*
 * Holds a table's cells in memory and answers the view's questions from them. fill() picks the
 * model's columns out of an engine table and show() swaps the cells in. Both rely on cell column i
 * belonging to columns_[i]. The headings come from columns_, so they remain when there are no
 * rows.
 */
#include "gui/results/FigureTableModel.h"

#include <QFont>

namespace brixtel {

FigureTableModel::FigureTableModel(std::vector<Column> columns, QObject* parent)
    : QAbstractTableModel(parent), columns_(std::move(columns)) {}

void FigureTableModel::fill(const Table& table) { show(TableColumns(table, fields(columns_))); }

// The swap must stay between the two reset calls: they tell views and proxies to drop indexes into
// the old rows.
void FigureTableModel::show(TableColumns cells) {
  beginResetModel();
  cells_ = std::move(cells);
  endResetModel();
}

std::vector<std::string> FigureTableModel::fields(const std::vector<Column>& columns) {
  std::vector<std::string> names;
  for (const Column& column : columns) names.push_back(column.field);
  return names;
}

// Matches the engine's field name, not the translated title, so callers work in any interface
// language.
int FigureTableModel::column_of(const std::string& field) const {
  for (size_t i = 0; i < columns_.size(); ++i) {
    if (columns_[i].field == field) return static_cast<int>(i);
  }
  return -1;
}

// The column check covers a model with no cells yet, where marking_ may already be set.
bool FigureTableModel::marked(int row) const {
  return marking_ >= 0 && static_cast<size_t>(marking_) < cells_.columns() &&
         !cells_.text(static_cast<size_t>(row), static_cast<size_t>(marking_)).isEmpty();
}

// A valid parent is a cell, and cells in a table have no children.
int FigureTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(cells_.rows());
}

int FigureTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant FigureTableModel::data(const QModelIndex& index, int role) const {
  // columnCount() counts headings even before any cells are read, so a valid index alone does not
  // prove there is a cell.
  if (!index.isValid() || cells_.columns() == 0) return {};
  const auto row = static_cast<size_t>(index.row());
  const auto column = static_cast<size_t>(index.column());
  switch (role) {
    case Qt::DisplayRole:
      return cells_.text(row, column);
    case kValueRole:
      return cells_.value(row, column);
    case Qt::TextAlignmentRole:
      // Numbers are set flush right so their digits line up; text keeps the view's default.
      return cells_.numeric(column) ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
    case Qt::FontRole: {
      if (!marked(index.row())) return {};
      QFont italic;
      italic.setItalic(true);
      return italic;
    }
    default:
      return {};
  }
}

QVariant FigureTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation == Qt::Horizontal && role == Qt::ToolTipRole) {
    const Column& column = columns_.at(static_cast<size_t>(section));
    return column.tip.isEmpty() ? QVariant() : QVariant(column.tip);
  }
  if (role != Qt::DisplayRole) return {};
  // Rows are numbered from 1, so row 0 shows 1.
  if (orientation == Qt::Vertical) return section + 1;
  return columns_.at(static_cast<size_t>(section)).title;
}

}  // namespace brixtel
