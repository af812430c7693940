/*
 * Holds one row per hit with its context already cut out and converted to QString, so data() reads
 * no file while a view scrolls. fill() does the reading through RunTexts and replaces the rows in
 * one model reset; the other methods only look rows up.
 */
#include "gui/results/HitsModel.h"

#include <QFileInfo>
#include <QFont>

#include "gui/QtText.h"
#include "tables/Concordance.h"

namespace brixtel {

HitsModel::HitsModel(QObject* parent) : QAbstractTableModel(parent) {}

void HitsModel::fill(const std::vector<Hit>& hits, const std::vector<std::string>& files, RunTexts& texts) {
  // Built aside and swapped in at the end: if a file cannot be read, the exception leaves the
  // former rows in place and no reset half done.
  std::vector<Row> rows;
  rows.reserve(hits.size());
  for (const Hit& hit : hits) {
    // Hit::file is an index into files; at() throws if it is outside the list.
    const std::string& path = files.at(static_cast<size_t>(hit.file));
    const HitInContext context = hit_in_context(texts.text(path), hit, kContextCharacters, texts.unicode());
    rows.push_back(Row{path, hit, texts.shown(context.left), texts.shown(context.hit), texts.shown(context.right)});
  }
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

void HitsModel::clear() {
  beginResetModel();
  rows_.clear();
  endResetModel();
}

int HitsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int HitsModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant HitsModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  const Row& r = rows_[static_cast<size_t>(index.row())];
  const int column = index.column();
  if (role == Qt::DisplayRole) {
    switch (column) {
      // Only the file name is shown, to keep the column narrow; the tooltip below gives the full
      // path.
      case kFile: return QFileInfo(from_bytes(r.path)).fileName();
      case kLine: return r.hit.line;
      case kLeft: return r.left;
      case kHit: return r.text;
      default: return r.right;
    }
  }
  if (role == Qt::ToolTipRole && column == kFile) return from_bytes(r.path);
  if (role == Qt::TextAlignmentRole) {
    // Flush right, the left context ends next to the hit whatever its length.
    if (column == kLeft || column == kLine) return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    if (column == kHit) return QVariant(Qt::AlignCenter);
  }
  if (role == Qt::FontRole && column == kHit) {
    QFont bold;
    bold.setBold(true);
    return bold;
  }
  return {};
}

QVariant HitsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
  // The titles stand in the order of ColumnIndex, so a new column needs its title at the same
  // place.
  static constexpr const char* kTitles[kColumns] = {"File", "Line", "Left", "Hit", "Right"};
  return tr(kTitles[section]);
}

}  // namespace brixtel
