// The hits of one type in context as a table model: file, line, the context
// on the left, the hit and the context on the right. The views set the left
// context flush right and the hit bold, so the hits line up in the middle.
#pragma once

#include <QAbstractTableModel>
#include <QString>
#include <string>
#include <vector>

#include "figures/RunHits.h"
#include "gui/results/RunTexts.h"

namespace brixtel {

class HitsModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  enum ColumnIndex { kFile, kLine, kLeft, kHit, kRight, kColumns };

  struct Row {
    std::string path;
    Hit hit;
    QString left, text, right;
  };

  explicit HitsModel(QObject* parent = nullptr);

  // The hits of a type, their files read through `texts`; files' paths by
  // Hit::file. Throws IoError when a file cannot be read.
  void fill(const std::vector<Hit>& hits, const std::vector<std::string>& files, RunTexts& texts);
  void clear();

  const Row& row(int index) const { return rows_.at(static_cast<size_t>(index)); }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  std::vector<Row> rows_;
};

}  // namespace brixtel
