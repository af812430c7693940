// The window's two tabs: "Progress", the window's area as it always was, and
// "Results", shown once a run has ended with results. Tells the results view
// when a run starts and ends, and keeps the settings of the run shown.
#pragma once

#include <cstddef>

#include "core/RunSettings.h"
#include "engine/Engine.h"

class QMainWindow;
class QTabWidget;

namespace brixtel {

class ResultsView;

// The hits a type the window keeps for the results view.
inline constexpr size_t kWindowHitsPerType = 50;

class ResultsTab {
 public:
  // Puts window's central widget under the "Progress" tab.
  explicit ResultsTab(QMainWindow& window);

  ResultsView& view() { return *view_; }
  QTabWidget& tabs() { return *tabs_; }

  // A run starts: the results of the last one go.
  void run_starting();
  // The run of `engine` has ended; `failed`: on an error. A run that wrote
  // its report is shown in the "Results" tab, which comes to the front.
  void run_ended(Engine& engine, bool failed);
  // The settings of the run shown.
  const RunSettings& run_settings() const { return run_settings_; }

 private:
  QTabWidget* tabs_;
  ResultsView* view_;
  RunSettings run_settings_;
};

}  // namespace brixtel
