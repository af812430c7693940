// TCollocations, the main window: the file list, the message log, the run
// settings and the "File" menu. Its handlers read the controls and hand the
// work to the engine, which runs on a worker thread while every control that
// could start or change work is disabled. Created once by main.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "core/RunRecipe.h"
#include "engine/Engine.h"
#include "gui/CandidatesRun.h"
#include "gui/FileDialogs.h"
#include "gui/ListsFolder.h"
#include "gui/ListsFolderControls.h"
#include "gui/MainWindowControls.h"
#include "gui/MessageBoxes.h"
#include "gui/ResultNameField.h"
#include "gui/ResizeRule.h"
#include "gui/WindowHost.h"
#include "gui/WindowMemory.h"
#include "gui/WorkerRun.h"
#include "gui/results/ResultsTab.h"
#include "tools/CopyHeadWords.h"

namespace brixtel {

// The exit status after the node store was found damaged (the command line's too).
inline constexpr int kFatalStopExitCode = 3;

class TCollocations : public QMainWindow {
  Q_OBJECT

 public:
  explicit TCollocations(QWidget* parent = nullptr);
  // Ends a run still working (as closing does) before the engine goes.
  ~TCollocations() override;

  Engine& engine() { return *engine_; }
  MessageBoxes& message_boxes() { return boxes_; }
  FileDialogs& file_dialogs() { return dialogs_; }
  // True while a run or a list command works.
  bool busy() const { return worker_.busy(); }

  void FORMDROPFILES(const QStringList& names);
  // The move/copy dialog's "OK" with these settings; in move mode, what a
  // dry run finds is shown first and the move goes on only after "OK".
  void copy_or_move(const copy_head_words::CopyHeadWordsSettings& settings);
  // The candidates dialog's "OK" with this request: a stoppable run over the
  // files listed, whose table is shown in the "Results" once it has ended.
  void run_candidates(const CandidateRequest& request);

 signals:
  // The node store was found damaged; the program is to end with exit_code.
  void fatal_stop(int exit_code);
  // A run or a list command has ended and the controls are enabled again.
  void work_done();

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FORMCREATE();
  void FORMRESIZE();
  void OPEN1CLICK();
  void SAVE1CLICK();
  void EXIT1CLICK();
  void COPYNEWBASELIST1CLICK();
  bool move_confirmed(const copy_head_words::CopyHeadWordsSettings& settings);
  // False when the user chose to update the lists before filtering them by
  // their counts, of which they hold none.
  bool counts_to_filter_by();
  void MAKEHEADWORDLIST1CLICK();
  void REMOVEDUPCOLLOCLICK();
  void add_inflected_forms();
  // File > "Find Candidates…": the dialog, then run_candidates.
  void choose_candidates();
  void SORTBYALPHACLICK();
  void SORTBYFREQCLICK();
  void SORTBYRANGECLICK();
  void UDATE_BASEWORDSCLICK();
  void BASEWRDNUMCHANGE(const QString& text);
  void PROCESS_FILESCLICK();
  // File > "Lists Folder…": the folder of the lists for the runs and list
  // commands from now on.
  void choose_lists_folder();
  // The line saying which lists the folder holds for the number and switches shown.
  void update_lists_line();
  // "Export tables…" of the results: the run's tables into a folder chosen.
  void export_tables();

  void connect_handlers();
  // Checks the file list before a run: missing and doubled names are marked
  // and asked about. False when the run is not to start; doubled names are
  // taken out of the list when it is.
  bool inputs_confirmed();
  void add_file_names(const QStringList& names);
  // The file list changed: the default result name and the hints follow.
  void on_files_changed();
  // The status line's hint while no file is listed: where the lists are read
  // from (after the lists line) and what to do next; gone once there are inputs.
  void update_hint();
  // The result name of a run to start, asked for when there is none and
  // checked against an existing file; false when the run is not to start.
  bool result_name_confirmed();
  // The result name, asked for when there is none; false when none is given.
  bool result_named();
  // Takes the settings, disables the controls and runs job on the worker.
  // stoppable: a profiling run, which "Stop" (the Process Files button
  // meanwhile) and Esc end early.
  void start_job(std::function<void()> job, bool stoppable = false);
  void on_job_done(std::exception_ptr error);
  // After a run without Unicode text whose words held characters beyond
  // ASCII: offers to tick the box and run again.
  void offer_unicode_run();
  void set_work_enabled(bool enabled);
  // Asks the work in progress to end; on_job_done follows once it has.
  void stop_work();
  void take_settings();
  // "Forms": the lemma list item asks for its file; cancelled with none
  // chosen before, the forms go back to off.
  void choose_lemma_list(int item);
  // "Reference corpus…": the files chosen, when any, are the reference of
  // the runs from now on.
  void choose_reference();
  // The controls set as settings gives them, as clicks would leave them.
  void show_settings(const RunSettings& settings);
  // File > "Save Run Settings…" and "Open Run Settings…": the inputs, lists
  // folder, result name and settings shown, kept in a file and shown again.
  RunRecipe recipe_shown();
  void show_recipe(const RunRecipe& recipe);
  void save_run_settings();
  void open_run_settings();
  // The recipe of the run that ended, beside its result.
  void keep_run_recipe();
  // The folder a file dialog starts in: where the last one was left, while
  // it exists, else G_ROOT.
  QString dialog_folder(const QString& remembered) const;
  // "<lists folder> — BrixtelApp", led by the whole run's percent during a run.
  void update_title();

  MainWindowControls ui_;
  ResultNameField result_name_;
  ListsFolderControls lists_ui_;
  ResultsTab results_;
  MessageBoxes boxes_;
  FileDialogs dialogs_;
  WindowHost host_;
  WindowMemory memory_;
  ListsFolder lists_folder_;
  std::unique_ptr<Engine> engine_;
  WorkerRun worker_;
  WindowFigures figures_;
  RunRecipe run_recipe_;  // of the run in progress, as it started
  bool run_in_title_ = false;  // a profiling run is working: its percent leads the title
  bool close_pending_ = false;  // the window closes once the run has ended
  bool stop_asked_ = false;     // the work in progress was asked to stop
  CandidatesRun candidates_;
  bool candidates_job_ = false;  // the stoppable work in progress is a candidates run
  QString exporting_to_;        // the folder of the tables being exported
  // The controls a job disabled, enabled again when it ends; controls that
  // were disabled on their own (Zero_base, sort boxes) stay as they were.
  std::vector<QPointer<QWidget>> disabled_for_job_;
};

}  // namespace brixtel
