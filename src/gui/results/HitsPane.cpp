/*
 * Shows the hits of the selected types on the strip, in a table and, on a double-click, in their
 * file. start() keeps a pointer to the run's context and gives the strip its files; show_types()
 * then gathers hits from that context. The table and the viewer read files through the same
 * texts_, which start() resets with the run's text settings. Files that cannot be read are
 * reported in the line above the strip.
 */
#include "gui/results/HitsPane.h"

#include <QHeaderView>
#include <QLabel>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>

#include "gui/QtText.h"
#include "gui/results/DispersionStrip.h"
#include "gui/results/FileViewer.h"

namespace brixtel {

namespace {

// The left context is cut at its start, so that its end next to the hit shows.
class CutAtStart : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    option->textElideMode = Qt::ElideLeft;
  }
};

}  // namespace

// Builds the table over the viewer in a splitter. clear() comes last because it uses the label,
// strip and viewer, and it leaves the pane in the same state as when a run's hits are dropped.
HitsPane::HitsPane(QWidget* parent)
    : QWidget(parent),
      line_(new QLabel(this)),
      strip_(new DispersionStrip(this)),
      view_(new QTableView(this)),
      viewer_(new FileViewer(this)) {
  line_->setObjectName("HitsLine");
  strip_->setObjectName("DispersionStrip");
  view_->setObjectName("Hits");
  view_->setModel(&hits_);
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->setSelectionMode(QAbstractItemView::SingleSelection);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->setWordWrap(false);
  // One fixed height suits every row, as wrapping is off.
  view_->verticalHeader()->setDefaultSectionSize(view_->fontMetrics().height() + 6);
  view_->verticalHeader()->hide();
  // The view does not take ownership of a delegate; making it the parent gets it deleted.
  view_->setItemDelegateForColumn(HitsModel::kLeft, new CutAtStart(view_));
  view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  view_->horizontalHeader()->setStretchLastSection(true);
  view_->setColumnWidth(HitsModel::kLeft, 260);
  view_->setColumnWidth(HitsModel::kHit, 120);
  // No proxy sits between view and model, so the view's row is also the row in hits_.
  connect(view_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) { open_hit(index.row()); });

  auto* hits = new QWidget(this);
  auto* hits_layout = new QVBoxLayout(hits);
  hits_layout->setContentsMargins(0, 0, 0, 0);
  hits_layout->addWidget(line_);
  hits_layout->addWidget(strip_);
  hits_layout->addWidget(view_);
  auto* split = new QSplitter(Qt::Vertical, this);
  split->addWidget(hits);
  split->addWidget(viewer_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(split);
  clear();
}

void HitsPane::start(const RunContext& ctx) {
  ctx_ = &ctx;
  texts_.reset(ctx.settings.text);
  QStringList names;
  std::vector<int64_t> lines;
  // The order of files must be kept: the strip uses Hit::file as an index into these lists.
  for (const FileFigures& file : ctx.figures.files) {
    names << from_bytes(file.path);
    lines.push_back(file.lines);
  }
  strip_->set_files(names, std::move(lines));
  // Empties the table and the strip and puts the prompt back until a type is selected.
  show_types({}, {});
}

void HitsPane::clear() {
  ctx_ = nullptr;
  texts_.reset({});
  strip_->set_files({}, {});
  hits_.clear();
  viewer_->clear();
  line_->setText(tr("Select a type to see its hits"));
}

// Old hits go first, so an empty selection or a failed read does not leave the previous type's
// marks on the strip. A node given twice would have its hits shown twice.
void HitsPane::show_types(const QString& name, const std::vector<int32_t>& nodes) {
  hits_.clear();
  strip_->set_hits({});
  if (ctx_ == nullptr || nodes.empty()) {
    line_->setText(tr("Select a type to see its hits"));
    return;
  }
  std::vector<Hit> hits;
  bool capped = false;
  for (const int32_t node : nodes) {
    const std::span<const Hit> of_type = ctx_->hits.of(node);
    hits.insert(hits.end(), of_type.begin(), of_type.end());
    // One type at the cap is enough to change the wording for the whole selection.
    capped = capped || of_type.size() >= ctx_->hits.per_type();
  }
  std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
    return std::tie(a.file, a.line, a.begin) < std::tie(b.file, b.line, b.begin);
  });
  strip_->set_hits(hits);
  try {
    hits_.fill(hits, ctx_->hits.files(), texts_);
  } catch (const std::exception& failure) {
    report(failure);
    // Returning here keeps the count below from replacing the failure message.
    return;
  }
  // A type past the cap shows its first hits only.
  line_->setText(capped ? tr("%1: the first %2 hits of each type").arg(name).arg(hits.size())
                        : tr("%1: %n hit(s)", nullptr, static_cast<int>(hits.size())).arg(name));
}

void HitsPane::open_hit(int row) {
  if (row < 0 || row >= hits_.rowCount()) return;
  const HitsModel::Row& hit = hits_.row(row);
  // Called from a double-click, so an exception must not escape into Qt's event loop.
  try {
    viewer_->show_hit(hit.path, hit.hit, texts_);
  } catch (const std::exception& failure) {
    report(failure);
  }
}

void HitsPane::report(const std::exception& failure) { line_->setText(from_bytes(failure.what())); }

}  // namespace brixtel
