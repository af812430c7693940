// The window's two tabs: "Progress", the window's area as it always was, and
// "Results", shown once a run has ended with results. Tells the results view
// when a run starts and ends, and keeps the settings of the run shown.
#pragma once

#include <QString>
#include <cstddef>
#include <functional>
#include <optional>

#include "candidates/Candidates.h"
#include "core/RunSettings.h"
#include "engine/Engine.h"
#include "gui/results/RunTables.h"

class QMainWindow;
class QTabWidget;

namespace brixtel {

class ResultsView;

// The hits a type the window keeps for the results view.
inline constexpr size_t kWindowHitsPerType = 50;

class ResultsTab {
 public:
  // Puts window's central widget under the "Progress" tab. The results view,
  // hidden until a run has results, is made once the window's event loop is
  // idle rather than before the window first shows; export_requested is
  // called for its "Export tables…".
  ResultsTab(QMainWindow& window, std::function<void()> export_requested);

  // Made on first use.
  ResultsView& view();
  QTabWidget& tabs() { return *tabs_; }

  // A run starts: the results of the last one go.
  void run_starting();
  // Reads the tables of a report of the run (on the report's reader thread,
  // see Engine::set_report_reader), so that the run's end only hands them to
  // the view.
  void read_report(const RunContext& ctx);
  // The run of `engine` has ended; `failed`: on an error. A run that wrote
  // its report is shown in the "Results" tab, which comes to the front.
  void run_ended(Engine& engine, bool failed);
  // A candidates run has ended with these candidates: shown in their tab of
  // the "Results", which comes to the front.
  void candidates_found(const CandidateFigures& figures, const QString& line);
  // The settings of the run shown.
  const RunSettings& run_settings() const { return run_settings_; }

 private:
  QTabWidget* tabs_;
  ResultsView* view_ = nullptr;
  std::function<void()> export_requested_;
  RunSettings run_settings_;
  // The last report's tables, written by the report's reader while a run
  // goes on and taken when it has ended.
  std::optional<RunTables> read_;
};

}  // namespace brixtel
