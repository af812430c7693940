/*
 * Puts the window's former content and the results side by side as tabs, and shows the results
 * when a run or a candidates search delivers some. For a run, run_starting() empties the old
 * results, read_report() may read the tables ahead, and run_ended() shows them or drops them.
 */
#include "gui/results/ResultsTab.h"

#include <QMainWindow>
#include <QTabWidget>
#include <QTimer>
#include <utility>

#include "gui/results/CandidateRows.h"
#include "gui/results/ResultsView.h"

namespace brixtel {

ResultsTab::ResultsTab(QMainWindow& window, std::function<void()> export_requested)
    : tabs_(new QTabWidget(&window)), export_requested_(std::move(export_requested)) {
  tabs_->setObjectName("Tabs");
  tabs_->setDocumentMode(true);
  // The widget is taken out first, since setCentralWidget() would otherwise delete it.
  tabs_->addTab(window.takeCentralWidget(), QObject::tr("Progress"));
  window.setCentralWidget(tabs_);
  // Builds the results view once the event loop runs, unless something has asked for it sooner.
  QTimer::singleShot(0, tabs_, [this] { view(); });
}

ResultsView& ResultsTab::view() {
  if (view_ == nullptr) {
    view_ = new ResultsView(tabs_);
    tabs_->addTab(view_, QObject::tr("Results"));
    // Progress is tab 0, so this is tab 1; it stays hidden until there is something to show.
    tabs_->setTabVisible(1, false);
    QObject::connect(view_, &ResultsView::export_requested, tabs_, [this] { export_requested_(); });
  }
  return *view_;
}

void ResultsTab::run_starting() {
  if (view_ != nullptr) view_->clear();
  read_.reset();
}

void ResultsTab::read_report(const RunContext& ctx) { read_ = read_run_tables(ctx); }

void ResultsTab::run_ended(Engine& engine, bool failed) {
  const RunContext& ctx = engine.context();
  const bool reported = !failed && !engine.stopped() && !ctx.state.FLAGS.ABORT && ctx.figures.gathering &&
                        !ctx.figures.files.empty();
  std::optional<RunTables> read = std::move(read_);
  // A moved-from optional still counts as holding a value, so it is reset, also for runs not
  // shown.
  read_.reset();
  if (!reported) return;
  run_settings_ = ctx.settings;
  // Tables not read ahead are read now.
  view().show_run(ctx, ctx.settings.BatchFiles, read ? std::move(*read) : read_run_tables(ctx));
  tabs_->setTabVisible(1, true);
  tabs_->setCurrentWidget(view_);
}

void ResultsTab::candidates_found(const CandidateFigures& figures, const QString& line) {
  view().show_candidates(read_candidates(figures), line);
  tabs_->setTabVisible(1, true);
  tabs_->setCurrentWidget(view_);
}

}  // namespace brixtel
