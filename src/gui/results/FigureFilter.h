// Sorting and narrowing a FigureTableModel: by any column (numbers as
// numbers), to one list, and to rows whose head, type, item or candidate
// holds a text, in any case.
#pragma once

#include <QSortFilterProxyModel>
#include <QString>

namespace brixtel {

class FigureFilter : public QSortFilterProxyModel {
  Q_OBJECT

 public:
  explicit FigureFilter(QObject* parent = nullptr);

  // Only rows of list `list` from now on; 0 for every list.
  void set_list(int list);
  // Only rows whose head, type, item or candidate holds `text`, in any
  // case; "" for all.
  void set_text(const QString& text);

 protected:
  bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;
  // Straight from the model's cells: sorting tens of thousands of rows
  // through data() would copy two cells a comparison.
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

 private:
  int list_ = 0;
  QString text_;
  QString folded_text_;
};

}  // namespace brixtel
