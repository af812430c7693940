/*
 * Shows a run's tables in tabs, with the summary and warnings beside them and the hits of the
 * chosen row below. Rows go from a figure model through its filter, which sorts and narrows them,
 * to a table view. show_run() starts with clear(), then fills the models, resets the list choice
 * and starts the hits pane. A newly chosen row or tab leads to select(), which maps the row back
 * to the model and looks it up in the run's figures. ctx_ is shared by these steps: while it is
 * null, no hits are looked up.
 */
#include "gui/results/ResultsView.h"

#include <QComboBox>
#include <QDir>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/ControlTips.h"
#include "gui/QtText.h"
#include "gui/results/CandidateRows.h"
#include "gui/results/HitsPane.h"
#include "gui/results/SummaryPanel.h"

namespace brixtel {

namespace {

constexpr int kSummaryWidth = 255;
constexpr int kHitsClosed = 56;      // the hits line and the strip
constexpr double kHitsOpened = 0.4;  // of the parts' height, once a row is chosen
constexpr int kListWidth = 30;
constexpr int kHeadWidth = 92;
constexpr int kTypeWidth = 100;
constexpr int kCandidateWidth = 150;
constexpr int kHeaderRoom = 13;  // beside a header's caption: the sort mark and the margins
constexpr const char* kWidestNumber = "0.0000";  // a column of figures is at least as wide
constexpr int kRowsMeasured = 100;  // the figures' columns fit the first rows

}  // namespace

// The class declares the filters before the views, so they exist when make_table() hands them over
// here. Moving a view's declaration above its filter would break that.
ResultsView::ResultsView(QWidget* parent)
    : QWidget(parent),
      types_(type_columns()),
      families_(family_columns()),
      keyness_(keyness_columns()),
      realisations_(realisation_columns()),
      candidates_(candidate_columns()),
      run_line_(new QLabel(this)),
      export_(new QPushButton(tr("Export tables…"), this)),
      open_result_(new QPushButton(tr("Open result file"), this)),
      summary_(new SummaryPanel(this)),
      warnings_(new QLabel(this)),
      filter_(new QLineEdit(this)),
      list_choice_(new QComboBox(this)),
      tables_(new QTabWidget(this)),
      types_view_(make_table("TypesTable", types_filter_)),
      families_view_(make_table("FamiliesTable", families_filter_)),
      keyness_view_(make_table("KeynessTable", keyness_filter_)),
      realisations_view_(make_table("RealisationsTable", realisations_filter_)),
      candidates_view_(make_table("CandidatesTable", candidates_filter_)),
      candidates_line_(new QLabel(this)),
      candidates_tab_(new QWidget(this)),
      hits_(new HitsPane(this)),
      parts_(new QSplitter(Qt::Vertical, this)) {
  setObjectName("Results");
  // Inflected forms stand out in their family, and name their entry.
  types_.mark_rows_by("form_of");
  types_filter_.setSourceModel(&types_);
  families_filter_.setSourceModel(&families_);
  keyness_filter_.setSourceModel(&keyness_);
  realisations_filter_.setSourceModel(&realisations_);
  candidates_filter_.setSourceModel(&candidates_);
  run_line_->setObjectName("RunLine");
  run_line_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  export_->setObjectName("ExportTables");
  open_result_->setObjectName("OpenResult");
  filter_->setObjectName("TableFilter");
  filter_->setPlaceholderText(tr("Filter heads and types"));
  filter_->setClearButtonEnabled(true);
  list_choice_->setObjectName("ListChoice");
  tables_->setObjectName("ResultTables");
  tables_->addTab(types_view_, tr("Types"));
  tables_->addTab(families_view_, tr("Families"));
  tables_->addTab(keyness_view_, tr("Keyness"));
  tables_->addTab(realisations_view_, tr("Realisations"));
  candidates_line_->setObjectName("CandidatesLine");
  candidates_line_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  candidates_line_->setWordWrap(true);
  auto* candidates_layout = new QVBoxLayout(candidates_tab_);
  candidates_layout->setContentsMargins(0, 0, 0, 0);
  candidates_layout->addWidget(candidates_line_);
  candidates_layout->addWidget(candidates_view_, 1);
  tables_->addTab(candidates_tab_, tr("Candidates"));
  // show_candidates() makes this tab visible. clear() does not touch it, so it has to be hidden
  // here.
  tables_->setTabVisible(tables_->indexOf(candidates_tab_), false);

  auto* top = new QHBoxLayout;
  top->addWidget(run_line_, 1);
  top->addWidget(export_);
  top->addWidget(open_result_);
  auto* narrow = new QHBoxLayout;
  narrow->addWidget(filter_, 1);
  narrow->addWidget(list_choice_);
  auto* tables = new QWidget(this);
  auto* tables_layout = new QVBoxLayout(tables);
  tables_layout->setContentsMargins(0, 0, 0, 0);
  tables_layout->addLayout(narrow);
  tables_layout->addWidget(tables_);
  warnings_->setObjectName("RunWarnings");
  warnings_->setWordWrap(true);
  warnings_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  warnings_->setStyleSheet(QStringLiteral("QLabel { color: #a04000; }"));
  auto* beside = new QWidget(this);
  auto* beside_layout = new QVBoxLayout(beside);
  beside_layout->setContentsMargins(0, 0, 0, 0);
  beside_layout->addWidget(summary_);
  beside_layout->addWidget(warnings_);
  beside_layout->addStretch();
  auto* upper = new QSplitter(Qt::Horizontal, this);
  upper->addWidget(beside);
  upper->addWidget(tables);
  upper->setStretchFactor(1, 1);
  upper->setSizes({kSummaryWidth, 1000});
  parts_->addWidget(upper);
  parts_->addWidget(hits_);
  parts_->setStretchFactor(0, 1);
  // Down to its line and strip, below the smallest its panes would ask for.
  hits_->setMinimumHeight(kHitsClosed);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(parts_, 1);

  connect(filter_, &QLineEdit::textChanged, this, [this](const QString& text) {
    // The text narrows the tables behind the other tabs too, so it still holds when the user
    // changes tabs. show_run() and clear() leave it as typed, so it also applies to the next run.
    for (FigureFilter* shown :
         {&types_filter_, &families_filter_, &keyness_filter_, &realisations_filter_, &candidates_filter_})
      shown->set_text(text);
  });
  connect(list_choice_, &QComboBox::currentIndexChanged, this, [this] {
    const int list = list_choice_->currentData().toInt();
    // The item's data is the list's number, 0 for "All lists". The candidates' filter is left out:
    // it follows the text only.
    for (FigureFilter* shown : {&types_filter_, &families_filter_, &keyness_filter_, &realisations_filter_})
      shown->set_list(list);
  });
  // These connections hang on the selection model the view got from setModel() in make_table().
  // Giving a view another model later would replace its selection model and silently end them.
  connect(types_view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this] { select(*types_view_); });
  connect(families_view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this] { select(*families_view_); });
  // Connected after the tabs are added, because QTabWidget also signals when its first tab becomes
  // current.
  connect(tables_, &QTabWidget::currentChanged, this, &ResultsView::select_shown);
  connect(export_, &QPushButton::clicked, this, &ResultsView::export_requested);
  connect(open_result_, &QPushButton::clicked, this, &ResultsView::open_result_file);
  add_tool_tips(*this);
  // Comes last, as it needs the widgets, models and filters above. It gives the empty state and
  // hides the keyness and realisations tabs.
  clear();
}

QTableView* ResultsView::make_table(const char* name, FigureFilter& filter) {
  auto* view = new QTableView(this);
  view->setObjectName(name);
  view->setModel(&filter);
  // Rows come in the engine's order (by list, in list order) until the user
  // sorts by a column; sorting 40,000 rows at every fill would only cost time.
  view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
  // Enabling sorting sorts at once by the header's indicator, so the indicator must already be at
  // -1, no column.
  view->setSortingEnabled(true);
  view->setSelectionBehavior(QAbstractItemView::SelectRows);
  view->setSelectionMode(QAbstractItemView::SingleSelection);
  view->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view->setWordWrap(false);
  view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // One fixed height for all rows, so the view need not measure them: a font 16 pixels high gives
  // rows of 22.
  view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + 6);
  view->verticalHeader()->hide();
  view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  view->horizontalHeader()->setDefaultSectionSize(80);
  view->horizontalHeader()->setStretchLastSection(true);
  return view;
}

void ResultsView::set_widths(QTableView& view, std::initializer_list<int> leading) {
  // Set widths: fitting columns to their contents would read every row. The
  // numbers' columns are as wide as their captions.
  int column = 0;
  // The leading widths go to the first columns by position, so they must keep step with the column
  // order in RunTables.cpp. The loop below goes on from the first column after them.
  for (const int width : leading) view.setColumnWidth(column++, width);
  const QFontMetrics metrics = view.horizontalHeader()->fontMetrics();
  QAbstractItemModel& model = *view.model();
  const int rows = std::min(model.rowCount(), kRowsMeasured);
  for (; column < model.columnCount(); ++column) {
    // The widest of caption, "0.0000" and the measured cells wins. With 30, 42 and 38 pixels the
    // column gets 42 + 13 = 55. Wider figures after the first 100 rows are not seen.
    int width = std::max(metrics.horizontalAdvance(model.headerData(column, Qt::Horizontal).toString()),
                         metrics.horizontalAdvance(kWidestNumber));
    for (int row = 0; row < rows; ++row)
      width = std::max(width, metrics.horizontalAdvance(model.index(row, column).data().toString()));
    view.setColumnWidth(column, width + kHeaderRoom);
  }
}

// The join puts bullets only between the warnings, so the first bullet is written by hand: "a" and
// "b" give "Warnings:", "• a", "• b" on three lines. Call this after show_run(), whose clear()
// empties the label.
void ResultsView::show_warnings(const QStringList& warnings) {
  warnings_->setText(warnings.isEmpty() ? QString() : tr("Warnings:") + "\n• " + warnings.join("\n• "));
  warnings_->setVisible(!warnings.isEmpty());
}

void ResultsView::open_hits() {
  // Only the first row chosen in a run moves the splitter; after that the user's own division
  // stays.
  if (hits_opened_) return;
  hits_opened_ = true;
  const int whole = parts_->height();
  // Parts 900 high give the hits 360 and the tables 540. If the user has already dragged the hits
  // to 500, they keep 500.
  const int lower = std::max(hits_->height(), static_cast<int>(whole * kHitsOpened));
  parts_->setSizes({whole - lower, lower});
}

void ResultsView::show_run(const RunContext& ctx, bool batch, RunTables tables) {
  // Drops the last run before ctx_ points at the new one, so nothing of it stays if the new run
  // lacks a table.
  clear();
  ctx_ = &ctx;
  result_file_ = ctx.G_SAVENAME;
  summary_->fill(tables.summary);
  types_.show(std::move(tables.types));
  families_.show(std::move(tables.families));
  set_widths(*types_view_, {kListWidth, kHeadWidth, kTypeWidth, kHeadWidth});
  // Without inflected forms in the run the column would have nothing to show.
  types_view_->setColumnHidden(types_.column_of("form_of"), ctx.forms == nullptr);
  set_widths(*families_view_, {kListWidth, kHeadWidth, kTypeWidth});
  if (tables.keyness) {
    keyness_.show(std::move(*tables.keyness));
    set_widths(*keyness_view_, {kListWidth, kHeadWidth, kTypeWidth});
  }
  // Moving the table out above leaves the optional engaged, so has_value() still tells whether the
  // run had a keyness table. The realisations below rely on the same.
  tables_->setTabVisible(tables_->indexOf(keyness_view_), tables.keyness.has_value());
  if (tables.realisations) {
    realisations_.show(std::move(*tables.realisations));
    set_widths(*realisations_view_, {kListWidth, kTypeWidth, kTypeWidth});
  }
  tables_->setTabVisible(tables_->indexOf(realisations_view_), tables.realisations.has_value());
  {
    // Clearing and refilling the box would signal index changes and refilter the tables in
    // between. As the signals are blocked, the filters are set back to all lists by hand below.
    const QSignalBlocker quiet(list_choice_);
    list_choice_->clear();
    list_choice_->addItem(tr("All lists"), 0);
    for (const int32_t list : tables.lists) list_choice_->addItem(tr("List %1").arg(list), list);
  }
  for (FigureFilter* shown : {&types_filter_, &families_filter_, &keyness_filter_, &realisations_filter_})
    shown->set_list(0);
  hits_->start(ctx);
  // Lets the first row chosen in this run open the hits again.
  hits_opened_ = false;
  // Closes the hits to their line and strip. The floor of 1000 keeps the upper size well above
  // zero while the splitter has no real height yet; QSplitter fits the two sizes to the height it
  // has.
  parts_->setSizes({std::max(parts_->height(), 1000) - kHitsClosed, kHitsClosed});
  const QString result = QDir::toNativeSeparators(from_bytes(result_file_));
  run_line_->setText(batch ? tr("Batch run: the results of the last file, saved in %1").arg(result)
                           : tr("Saved in %1").arg(result));
  export_->setEnabled(true);
  open_result_->setEnabled(true);
}

void ResultsView::show_candidates(TableColumns rows, const QString& line) {
  // Neither clear() nor ctx_ is involved, so a profiling run's tables stay as they are. Bringing
  // the tab to the front from another one runs select_shown(), which empties the hits.
  candidates_.show(std::move(rows));
  set_widths(*candidates_view_, {kCandidateWidth});
  candidates_line_->setText(line);
  tables_->setTabVisible(tables_->indexOf(candidates_tab_), true);
  tables_->setCurrentWidget(candidates_tab_);
}

void ResultsView::clear() {
  // Must come before the tabs are hidden below: hiding the current tab makes another one current,
  // which runs select_shown(), and with ctx_ null that reads nothing of the old run.
  ctx_ = nullptr;
  result_file_.clear();
  hits_->clear();
  types_.fill(Table{});
  families_.fill(Table{});
  keyness_.fill(Table{});
  tables_->setTabVisible(tables_->indexOf(keyness_view_), false);
  realisations_.fill(Table{});
  tables_->setTabVisible(tables_->indexOf(realisations_view_), false);
  summary_->fill(Table{});
  run_line_->setText(tr("The results show here when a run ends"));
  show_warnings({});
  export_->setEnabled(false);
  open_result_->setEnabled(false);
}

void ResultsView::select_shown() {
  QWidget* shown = tables_->currentWidget();
  // Only types and families have hits. The comparison also makes the cast hold, as the candidates'
  // tab is a plain widget and not a table view.
  if (shown == types_view_ || shown == families_view_)
    select(*static_cast<QTableView*>(shown));
  else
    hits_->show_types({}, {});
}

void ResultsView::select(QTableView& view) {
  // The cast holds because make_table() gives its views a FigureFilter as model.
  const auto& shown = static_cast<const FigureFilter&>(*view.model());
  // The view's row counts what is sorted and filtered, so it must be mapped back before it can
  // index the figures: the top row on screen may be row 500 of the model.
  const QModelIndex current = shown.mapToSource(view.currentIndex());
  if (ctx_ == nullptr || !current.isValid()) {
    hits_->show_types({}, {});
    return;
  }
  // The models' rows are the figures' rows, in the same order.
  const auto row = static_cast<size_t>(current.row());
  const RunFigures& figures = ctx_->figures;
  const RunTexts& texts = hits_->texts();
  open_hits();
  // The view tells which figures the row belongs to; the bounds check keeps a row beyond them from
  // being read. A type gives one node, a family the nodes of all its types.
  if (&view == types_view_ && row < figures.types.size()) {
    const TypeFigures& type = figures.types[row];
    hits_->show_types(texts.shown(type.text), {type.node});
  } else if (&view == families_view_ && row < figures.families.size()) {
    const FamilyFigures& family = figures.families[row];
    std::vector<int32_t> nodes;
    for (const TypeFigures& type : figures.types_of(family)) nodes.push_back(type.node);
    hits_->show_types(tr("%1 and its members").arg(texts.shown(family.head)), nodes);
  }
}

void ResultsView::open_result_file() {
  if (result_file_.empty()) return;
  // Made absolute because a file URL needs a full path, while the result's name may be relative to
  // the working directory.
  const QString path = QFileInfo(from_bytes(result_file_)).absoluteFilePath();
  const bool opened = opener_ ? opener_(QUrl::fromLocalFile(path)) : QDesktopServices::openUrl(QUrl::fromLocalFile(path));
  if (!opened) {
    // The message takes the place of the "Saved in" text until the next show_run() or clear().
    run_line_->setText(tr("Nothing on this computer opened %1: open it from a text editor or a spreadsheet.")
                           .arg(QDir::toNativeSeparators(path)));
  }
}

}  // namespace brixtel
