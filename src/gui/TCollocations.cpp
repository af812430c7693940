/*
 * Runs the main window: it turns menu commands, buttons and drops into jobs for one engine and
 * reports how they ended. A command asks its questions first; start_job then copies the controls
 * into the engine's settings, disables them and hands the work to worker_, and on_job_done gives
 * the controls back. Flags such as run_in_title_, candidates_job_, stop_asked_ and exporting_to_
 * carry the kind of job and the user's wishes from its start to its end. The engine's context and
 * settings are shared by the window and the job, so they are filled before the worker starts.
 */
#include "gui/TCollocations.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShortcut>
#include <QSpinBox>
#include <QStatusBar>
#include <algorithm>
#include <filesystem>
#include <utility>

#include "core/ResultNames.h"
#include "core/RunRecipe.h"
#include "baselists/ListEntryCheck.h"
#include "baselists/ListsSurvey.h"
#include "engine/InputCheck.h"
#include "forms/ListForms.h"
#include "gui/CandidatesDialog.h"
#include "gui/CentredDialog.h"
#include "gui/ControlTips.h"
#include "gui/DroppedFiles.h"
#include "gui/EncodingChoice.h"
#include "gui/FormsChoice.h"
#include "gui/FileListCheck.h"
#include "gui/FileListPane.h"
#include "gui/ListCountField.h"
#include "gui/ListToolQuestions.h"
#include "gui/MoveQuestion.h"
#include "gui/QtText.h"
#include "gui/ReferenceChoice.h"
#include "gui/TFormCopyHeadWords.h"
#include "gui/TFormMakeHeadWords.h"
#include "gui/results/ResultsView.h"
#include "gui/results/RunWarnings.h"
#include "io/FileNames.h"
#include "io/IoError.h"
#include "io/PathText.h"
#include "io/Text.h"
#include "tables/TablesFolder.h"
#include "tools/CopyHeadWords.h"
#include "tools/DuplicateRemoval.h"
#include "tools/StoredCounts.h"
#include "tools/MakeHeadWords.h"

namespace brixtel {

namespace {

// The three sort boxes choose at most one order: ticking one unticks and
// disables the other two, unticking it enables them again.
void choose_one(QCheckBox* clicked, QCheckBox* other, QCheckBox* third) {
  // A click handler sees the box in its new state. setChecked does not emit clicked, so unticking
  // the other two does not set off their handlers in turn.
  const bool ticked = clicked->isChecked();
  for (QCheckBox* box : {other, third}) {
    if (ticked) box->setChecked(false);
    box->setEnabled(!ticked);
  }
}

}  // namespace

// ui_ has to be made before result_name_, lists_ui_ and host_, which take references to its
// widgets. The order of declaration in the class decides this, not the order written here.
TCollocations::TCollocations(QWidget* parent)
    : QMainWindow(parent),
      ui_(build_controls(*this)),
      result_name_(*ui_.memoSaveFiles),
      lists_ui_(build_lists_folder_controls(*this, *ui_.File1, ui_.CopyNewBaseList1)),
      results_(*this, [this] { export_tables(); }),
      boxes_(*this),
      dialogs_(*this),
      host_(*this,
            {*ui_.Progress, *ui_.ProgressBar1, *ui_.ListFiles, *ui_.memoSaveFiles, *ui_.OverallBar, *ui_.RunLine},
            boxes_),
      lists_folder_(memory_, from_bytes(path_text(std::filesystem::current_path()))) {
  setObjectName("Collocations");
  update_title();
  setAcceptDrops(true);
  ui_.area->installEventFilter(this);
  // Several handlers use engine_, which FORMCREATE makes only later, so nothing between the two
  // calls may change a connected control.
  connect_handlers();
  add_tool_tips(*this);
  FORMCREATE();
  ui_.Process_files->setFocus();
}

TCollocations::~TCollocations() {
  // A job's function holds this window's pointer and uses engine_, so the worker must have ended
  // before the members are destroyed. wait comes after the stop request, or closing could last as
  // long as the whole job.
  stop_work();
  worker_.wait();
  // Child widgets are deleted after this class's members. A names_changed from the pane at that
  // point would reach on_files_changed when host_ and result_name_ are already gone.
  ui_.ListFiles->disconnect(this);
}

void TCollocations::connect_handlers() {
  connect(ui_.Open1, &QAction::triggered, this, &TCollocations::OPEN1CLICK);
  connect(ui_.Save1, &QAction::triggered, this, &TCollocations::SAVE1CLICK);
  connect(ui_.CopyNewBaseList1, &QAction::triggered, this, &TCollocations::COPYNEWBASELIST1CLICK);
  connect(ui_.MakeHeadWordList1, &QAction::triggered, this, &TCollocations::MAKEHEADWORDLIST1CLICK);
  connect(ui_.RemoveDupColloc, &QAction::triggered, this, &TCollocations::REMOVEDUPCOLLOCLICK);
  connect(ui_.AddInflectedForms1, &QAction::triggered, this, &TCollocations::add_inflected_forms);
  connect(ui_.FindCandidates1, &QAction::triggered, this, &TCollocations::choose_candidates);
  connect(ui_.Exit1, &QAction::triggered, this, &TCollocations::EXIT1CLICK);
  connect(ui_.sortbyalpha, &QCheckBox::clicked, this, &TCollocations::SORTBYALPHACLICK);
  connect(ui_.sortbyfreq, &QCheckBox::clicked, this, &TCollocations::SORTBYFREQCLICK);
  connect(ui_.sortbyrange, &QCheckBox::clicked, this, &TCollocations::SORTBYRANGECLICK);
  connect(ui_.Udate_Basewords, &QCheckBox::clicked, this, &TCollocations::UDATE_BASEWORDSCLICK);
  connect(ui_.BaseWrdNum, &QLineEdit::textChanged, this, &TCollocations::BASEWRDNUMCHANGE);
  connect(ui_.Process_files, &QPushButton::clicked, this, &TCollocations::PROCESS_FILESCLICK);
  connect(ui_.OpenRunSettings1, &QAction::triggered, this, &TCollocations::open_run_settings);
  connect(ui_.Inflected_Forms, &QComboBox::activated, this, &TCollocations::choose_lemma_list);
  connect(ui_.SaveRunSettings1, &QAction::triggered, this, &TCollocations::save_run_settings);
  connect(ui_.Reference, &ReferenceChoice::choose_requested, this, &TCollocations::choose_reference);
  connect(lists_ui_.ListsFolder1, &QAction::triggered, this, &TCollocations::choose_lists_folder);
  // The second connection of this signal. Qt calls slots in the order of connection, so
  // BASEWRDNUMCHANGE has stored the new count before update_lists_line looks for that many lists.
  connect(ui_.BaseWrdNum, &QLineEdit::textChanged, this, &TCollocations::update_lists_line);
  // toggled also fires when show_settings changes a box, where clicked would not, so the line
  // follows opened settings as well as the mouse.
  for (QCheckBox* on : {ui_.Basewrd1_on, ui_.Basewrd2_on, ui_.Basewrd3_on, ui_.Unicode_Text, ui_.Ignore_Angle,
                        ui_.Within_Sentences}) {
    connect(on, &QCheckBox::toggled, this, &TCollocations::update_lists_line);
  }
  connect(ui_.ListFiles, &FileListPane::names_changed, this, &TCollocations::on_files_changed);
  connect(ui_.RemoveFiles, &QPushButton::clicked, ui_.ListFiles, &FileListPane::remove_selected);
  connect(ui_.ClearFiles, &QPushButton::clicked, ui_.ListFiles, &FileListPane::clear);
  connect(ui_.OverallBar, &QProgressBar::valueChanged, this, &TCollocations::update_title);
  connect(&worker_, &WorkerRun::done, this, &TCollocations::on_job_done);
  auto* process = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), this);
  connect(process, &QShortcut::activated, this, [this] {
    // PROCESS_FILESCLICK means "Stop" while work is going on; the check keeps the shortcut from
    // ending a run by accident. Escape is the key that stops.
    if (!busy()) PROCESS_FILESCLICK();
  });
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, [this] {
    if (busy()) stop_work();
  });
}

void TCollocations::FORMCREATE() {
  // Comes first because update_lists_line below reads the folder, the list count and the settings
  // from the engine.
  engine_ = std::make_unique<Engine>(host_, lists_folder_.root(), lists_folder_.work_dir());
  engine_->context().G_BASEWRDMAX = 3;
  engine_->settings().hits_per_type = kWindowHitsPerType;
  engine_->set_report_reader([this](const RunContext& ctx) { results_.read_report(ctx); });
  update_lists_line();
  on_files_changed();
  // The size hint keeps window managers from offering smaller sizes; the
  // resize rule snaps back whatever gets through.
  setMinimumSize(MINW, MINH);
  resize(MINW, MINH);
  FORMRESIZE();
  centre_on_screen(*this);
  // Restored last, so that it wins over the smallest size and the centring above. It is empty when
  // no geometry has been kept, and closeEvent is what stores it.
  const QByteArray geometry = memory_.geometry();
  if (!geometry.isEmpty()) restoreGeometry(geometry);
}

// Brings the window to a permitted size and lays out the controls. A window of 700 by 900 gets the
// figures 800 by 600 and is resized; when resizeEvent brings that new size here, it equals the
// figures, so the calls come to an end. A window of 1030 by 700 keeps its size and shares 1000
// between the upper panes as 400 and 600.
void TCollocations::FORMRESIZE() {
  figures_ = resize_figures(width(), height());
  const QSize kept(figures_.width, figures_.height);
  if (size() != kept) resize(kept);
  place_controls(ui_, figures_);
}

void TCollocations::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FORMRESIZE();
}

bool TCollocations::eventFilter(QObject* watched, QEvent* event) {
  // The central area changes size after the window's own resize event too.
  if (watched == ui_.area && event->type() == QEvent::Resize) place_controls(ui_, figures_);
  return QMainWindow::eventFilter(watched, event);
}

void TCollocations::dragEnterEvent(QDragEnterEvent* event) {
  if (!busy() && event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TCollocations::dropEvent(QDropEvent* event) {
  if (busy()) return;
  QStringList names;
  for (const QUrl& url : event->mimeData()->urls()) {
    // Links that are not local files are left out, since the run reads its inputs by path.
    if (url.isLocalFile()) names << url.toLocalFile();
  }
  FORMDROPFILES(names);
  event->acceptProposedAction();
}

void TCollocations::FORMDROPFILES(const QStringList& names) {
  const DroppedNames dropped = expand_dropped_names(names);
  for (const QString& note : dropped.notes) host_.add_log_line(to_bytes(note));
  add_file_names(dropped.files);
}

void TCollocations::add_file_names(const QStringList& names) { ui_.ListFiles->add_names(names); }

void TCollocations::on_files_changed() {
  result_name_.inputs_changed(host_.file_list());
  ui_.RemoveFiles->setEnabled(ui_.ListFiles->count() > 0);
  ui_.ClearFiles->setEnabled(ui_.ListFiles->count() > 0);
  update_hint();
}

// Shows the hint while the window is idle and has no files. The line is shared with a run's
// progress, so the "hint" property remembers the text put there by this method, and the line is
// cleared only if it still holds that text. A progress line written in the meantime therefore
// stays.
void TCollocations::update_hint() {
  // Read on from the lists line beside it: "BaseCollo1–3 found in …".
  const QString hint = tr("in %1. Now add the files to process.")
                           .arg(QDir::toNativeSeparators(lists_folder_.path()));
  const bool wanted = !busy() && ui_.ListFiles->count() == 0;
  if (wanted) {
    ui_.RunLine->setText(hint);
  } else if (ui_.RunLine->property("hint").toString() == ui_.RunLine->text()) {
    ui_.RunLine->clear();
  }
  ui_.RunLine->setProperty("hint", wanted ? hint : QString());
}

// A remembered folder may have been deleted or never set; the dialog then opens in the lists
// folder.
QString TCollocations::dialog_folder(const QString& remembered) const {
  if (!remembered.isEmpty() && QFileInfo(remembered).isDir()) return remembered;
  return from_bytes(engine_->context().G_ROOT);
}

void TCollocations::OPEN1CLICK() {
  const QStringList chosen = dialogs_.open_file_names(dialog_folder(memory_.open_folder()));
  if (!chosen.isEmpty()) memory_.set_open_folder(QFileInfo(chosen.front()).absolutePath());
  add_file_names(chosen);
}

void TCollocations::SAVE1CLICK() {
  const QString chosen = dialogs_.save_file_name(dialog_folder(memory_.save_folder()));
  if (chosen.isEmpty()) return;
  memory_.set_save_folder(QFileInfo(chosen).absolutePath());
  // The rule may change the name picked in the dialog, so the check for an existing file is made
  // on the changed name, which is the one the run will use.
  const std::string candidate = save_result_name(to_bytes(chosen));
  if (file_exists(candidate) &&
      !boxes_.ask_ok_cancel("File " + from_bytes(candidate) + " exists. Overwrite?")) {
    return;
  }
  engine_->context().G_SAVENAME = candidate;
  result_name_.choose(candidate);
  // Remembers the user's consent, so that result_name_confirmed does not ask about the same file
  // again when the run starts.
  result_name_.allow_replacing(candidate);
}

void TCollocations::EXIT1CLICK() { close(); }

void TCollocations::COPYNEWBASELIST1CLICK() {
  TFormCopyHeadWords dialog(this);
  if (dialog.exec() != QDialog::Accepted) return;
  copy_or_move(dialog.settings());
}

void TCollocations::copy_or_move(const copy_head_words::CopyHeadWordsSettings& settings) {
  if (!counts_to_filter_by()) return;
  // A move is what remains when neither copying nor headwords alone was chosen. It has to be
  // confirmed with figures from a dry run; the other two modes start at once.
  const bool move_mode = !settings.Copy_Words && !settings.headwrds_only;
  if (move_mode && !move_confirmed(settings)) return;
  start_job([this, settings] { copy_head_words::COPYOKCLICK(engine_->context(), settings); });
}

// Returns whether the command may go on. Lists with counts pass without a question. For lists
// without them, Cancel goes on all the same, while OK gives the command up and ticks
// Udate_Basewords, so that the next run can store counts first. A failure to read the lists is
// shown and ends the command.
bool TCollocations::counts_to_filter_by() {
  take_settings();
  bool counted = true;
  try {
    counted = lists_hold_counts(engine_->context());
  } catch (const std::exception& failure) {
    boxes_.show_error(from_bytes(failure.what()));
    return false;
  }
  if (counted || !boxes_.ask_ok_cancel(no_counts_question())) return true;
  ui_.Udate_Basewords->setChecked(true);
  // setChecked does not emit clicked, so the handler is called by hand to enable Zero_base.
  UDATE_BASEWORDSCLICK();
  return false;
}

bool TCollocations::move_confirmed(const copy_head_words::CopyHeadWordsSettings& settings) {
  // A dry run, quick enough for the UI thread: the lists are only read.
  take_settings();
  // The dry run does not go through start_job, which clears the stop request for jobs. One left
  // over from an earlier job would still be set here.
  engine_->context().stop.clear();
  // dry_run is set on a copy; the caller starts the real job with its own settings, in which it is
  // unchanged.
  copy_head_words::CopyHeadWordsSettings look = settings;
  look.dry_run = true;
  std::vector<copy_head_words::ListMoveFigures> figures;
  try {
    figures = copy_head_words::COPYOKCLICK(engine_->context(), look);
  } catch (const std::exception& failure) {
    boxes_.show_error(from_bytes(failure.what()));
    return false;
  }
  // Nothing to move: no list was found, or another command holds the lists.
  if (figures.empty()) return false;
  return boxes_.ask_ok_cancel(move_question(from_bytes(settings.FileCopyTo), figures));
}

void TCollocations::MAKEHEADWORDLIST1CLICK() {
  TFormMakeHeadWords dialog(this);
  if (dialog.exec() != QDialog::Accepted) return;
  // The settings are moved into the job's function because the dialog is gone by the time the
  // worker uses them.
  start_job([this, settings = dialog.settings()] { make_head_words::COPYOKCLICK(engine_->context(), settings); });
}

void TCollocations::REMOVEDUPCOLLOCLICK() {
  if (!boxes_.ask_ok_cancel(dedupe_question(from_bytes(lists_folder_.work_dir())))) return;
  start_job([this] { CLEANCOLLOCATIONS(engine_->context()); });
}

void TCollocations::add_inflected_forms() {
  take_settings();
  // The last value is the write flag: false for the dry run, set to true after the user's OK. The
  // files in the pane go in as found_in, and the texts below speak of forms occurring in them if
  // there are some.
  ListFormsSettings forms{engine_->context().settings.forms, host_.file_list(), false};
  if (forms.source.empty()) {
    boxes_.show_error(tr("Choose the inflected forms to add under \"Forms\" in Settings first."));
    return;
  }
  // A dry run first, as the move's: it writes nothing, and logs each form it would add.
  engine_->context().stop.clear();
  std::vector<ListFormsFigures> figures;
  try {
    figures = add_list_forms(engine_->context(), forms);
  } catch (const std::exception& failure) {
    boxes_.show_error(from_bytes(failure.what()));
    return;
  }
  // Brings the dry run's log lines to the screen now, so that the forms can be read before the
  // question is answered.
  host_.show_pending();
  if (engine_->context().state.FLAGS.ABORT) return;  // another command holds the lists; the log says so
  if (std::none_of(figures.begin(), figures.end(), [](const ListFormsFigures& list) { return list.forms > 0; })) {
    boxes_.show_message(tr("The lists already hold every inflected form of their entries%1: nothing to add.")
                            .arg(forms.found_in.empty() ? QString() : tr(" that occurs in the files to process")));
    return;
  }
  if (!boxes_.ask_ok_cancel(forms_question(figures, !forms.found_in.empty()))) return;
  forms.write = true;
  start_job([this, forms] { add_list_forms(engine_->context(), forms); });
}

void TCollocations::choose_candidates() {
  CandidatesDialog dialog(this);
  dialog.show_request(candidates_.last_request());
  if (dialog.exec() != QDialog::Accepted) return;
  run_candidates(dialog.request());
}

void TCollocations::run_candidates(const CandidateRequest& request) {
  if (busy()) return;
  if (ui_.ListFiles->count() == 0) {
    boxes_.show_error(tr("Add the files to search for candidates first."));
    return;
  }
  // The inputs are checked first, and a refusal there ends the command without asking for a result
  // name.
  if (!inputs_confirmed() || !result_named()) return;
  take_settings();
  engine_->context().G_SAVENAME = result_name_.settled_name();
  // A non-empty answer names what stands in the way. It is asked for before start_job, so a
  // refused request leaves the window as it was.
  const std::string clash = candidates_.prepare(engine_->context(), request, host_.file_list());
  if (!clash.empty()) {
    boxes_.show_error(from_bytes(clash) + tr(", cannot run"));
    return;
  }
  // Has to be set before start_job, which reads it to leave the shown results and the result name
  // alone, and on_job_done reads it to tell this run from a profiling run.
  candidates_job_ = true;
  start_job([this] { candidates_.run(engine_->context()); }, true);
}

void TCollocations::SORTBYALPHACLICK() { choose_one(ui_.sortbyalpha, ui_.sortbyfreq, ui_.sortbyrange); }
void TCollocations::SORTBYFREQCLICK() { choose_one(ui_.sortbyfreq, ui_.sortbyalpha, ui_.sortbyrange); }
void TCollocations::SORTBYRANGECLICK() { choose_one(ui_.sortbyrange, ui_.sortbyalpha, ui_.sortbyfreq); }

void TCollocations::UDATE_BASEWORDSCLICK() {
  const bool ticked = ui_.Udate_Basewords->isChecked();
  ui_.Zero_base->setEnabled(ticked);
  // Zero_base counts only together with Udate_Basewords. Clearing it here keeps a tick in a
  // disabled box from reaching the settings.
  if (!ticked) ui_.Zero_base->setChecked(false);
}

void TCollocations::BASEWRDNUMCHANGE(const QString& text) {
  // Text that is neither a new count nor an error changes nothing, so G_BASEWRDMAX keeps the last
  // accepted number while the field is being edited.
  const ListCountChange change = read_list_count(to_bytes(text));
  if (change.kind == ListCountChange::Kind::kSet) engine_->context().G_BASEWRDMAX = change.value;
  if (change.kind == ListCountChange::Kind::kRefuse) boxes_.show_error(from_bytes(change.error));
}

void TCollocations::PROCESS_FILESCLICK() {
  // During a run the button is "Stop".
  if (busy()) {
    stop_work();
    return;
  }
  if (!inputs_confirmed() || !result_name_confirmed()) return;
  candidates_job_ = false;
  // Taken before the job starts, so that the file keep_run_recipe writes afterwards tells what the
  // run began with. result_name_confirmed has run by now, so outside batch mode the name in it is
  // the settled one.
  run_recipe_ = recipe_shown();
  start_job([this] { engine_->PROCESS_FILESCLICK(); }, true);
}

bool TCollocations::result_name_confirmed() {
  // Batch mode names a result after each input; without inputs the run
  // says that it has none.
  if (ui_.BatchFiles->isChecked() || ui_.ListFiles->count() == 0) return true;
  if (!result_named()) return false;
  const std::string name = result_name_.settled_name();
  // A name already agreed to, or written by an earlier run of this window, passes without a
  // question.
  if (file_exists(name) && !result_name_.may_replace(name)) {
    if (!boxes_.ask_ok_cancel("File " + from_bytes(name) + " exists. Overwrite?")) return false;
    result_name_.allow_replacing(name);
  }
  engine_->context().G_SAVENAME = name;
  return true;
}

// Gives the user one more chance: with no name in the field it explains what is missing and opens
// the Save dialog. Cancelling that leaves the field empty, and false stops the run. settled_name
// also writes the corrected name back into the field.
bool TCollocations::result_named() {
  if (!result_name_.settled_name().empty()) return true;
  boxes_.show_message(tr("Name the result file first: type its name under \"File to save a result as\", "
                         "or choose it with File > Save."));
  SAVE1CLICK();
  return !result_name_.settled_name().empty();
}

// Clean inputs pass in silence. Otherwise missing files are marked in the pane, and the user
// decides whether the remaining ones are enough; with none left the run is refused outright.
bool TCollocations::inputs_confirmed() {
  const InputCheck check = check_inputs(host_.file_list());
  if (check.clean()) return true;
  mark_lines(*ui_.ListFiles, check.missing);
  const QString problems = input_problems_text(check);
  if (check.kept.empty()) {
    boxes_.show_error(problems + tr("; nothing to profile."));
    return false;
  }
  if (!boxes_.ask_ok_cancel(problems + tr("; profile the other %1?").arg(check.kept.size()))) return false;
  // The pane is rewritten only when there were doubles. If files are merely missing, their names
  // stay there, marked.
  if (!check.doubled.empty()) host_.set_file_list(check.without_doubles);
  return true;
}

void TCollocations::choose_lists_folder() {
  const QString chosen = dialogs_.existing_folder(tr("Lists Folder"), lists_folder_.path());
  if (chosen.isEmpty()) return;
  lists_folder_.choose(chosen);
  // The engine keeps its own copy of the root, and update_lists_line reads that one, so it has to
  // be changed first.
  engine_->context().G_ROOT = lists_folder_.root();
  update_title();
  update_lists_line();
}

// Looks up which lists exist, then which of their entries cannot be found under the present
// settings. take_settings has to come between the two, because check_lists reads the engine's
// settings and not the controls.
void TCollocations::update_lists_line() {
  const RunContext& ctx = engine_->context();
  const ListsSurvey survey = survey_lists(
      ctx.G_ROOT, ctx.G_BASEWRDMAX,
      {ui_.Basewrd1_on->isChecked(), ui_.Basewrd2_on->isChecked(), ui_.Basewrd3_on->isChecked()});
  lists_ui_.ListsLine->setText(QString::fromUtf8(lists_line(survey)));
  // The entries a run of the settings shown would never find as written.
  take_settings();
  try {
    lists_ui_.UnfindableEntries->show_lists(check_lists(ctx.G_ROOT, ctx.G_BASEWRDMAX, engine_->settings()));
  } catch (const IoError&) {
    lists_ui_.UnfindableEntries->show_lists({});  // the run will say what it cannot read
  }
  update_hint();
}

void TCollocations::export_tables() {
  const RunSettings& ran = results_.run_settings();
  const QString chosen = dialogs_.existing_folder(
      tr("Export tables"), from_bytes(tables_folder(results_.view().result_file(), ran)));
  if (chosen.isEmpty()) return;
  // The run's own settings: the hits in context read its files as it did.
  RunSettings settings = ran;
  settings.tables_dir = to_bytes(chosen);
  settings.BatchFiles = false;  // the folder chosen is the tables folder itself
  settings.save_workbook = ui_.SaveWorkbook->isChecked();
  exporting_to_ = chosen;
  // The run's settings are swapped in inside the job and not before it, because start_job calls
  // take_settings and would overwrite them with the window's.
  start_job([this, settings] {
    // The window's settings come back afterwards, so that later runs save
    // their tables beside their results again.
    struct Restore {
      RunSettings& settings;
      RunSettings kept;
      // A destructor does this so that the window's settings also come back when SAVE_TABLES
      // throws.
      ~Restore() { settings = std::move(kept); }
    } restore{engine_->settings(), std::exchange(engine_->settings(), settings)};
    SAVE_TABLES(engine_->context());
  });
}

void TCollocations::update_title() {
  // With the bar at 42 during a run the title reads "42 % — folder — BrixtelApp". The folder is
  // joined on after arg has run, so a "%1" in its path stays as it is.
  const QString name = QDir::toNativeSeparators(lists_folder_.path()) + QStringLiteral(" — BrixtelApp");
  setWindowTitle(run_in_title_ ? QStringLiteral("%1 % — ").arg(ui_.OverallBar->value()) + name : name);
}

// Only asks for the stop and returns at once; the job goes on until it looks at the request, and
// on_job_done follows as for any other end. stop_asked_ is kept so that on_job_done can say when
// the request came too late.
void TCollocations::stop_work() {
  if (!busy()) return;
  host_.request_stop();
  engine_->context().stop.request();
  stop_asked_ = true;
  statusBar()->showMessage(tr("Stopping..."));
}

void TCollocations::choose_lemma_list(int item) {
  // The other entries need no further question, as take_settings reads them from the box.
  // activated comes from the user's choice alone, so showing saved settings does not open this
  // dialog.
  if (item != kLemmaListItem) return;
  const QStringList chosen = dialogs_.open_file_names(dialog_folder(memory_.open_folder()));
  if (!chosen.isEmpty()) {
    choose_forms(*ui_.Inflected_Forms, chosen.front());
  } else if (chosen_forms(*ui_.Inflected_Forms).isEmpty()) {
    // No list chosen now or before: the forms stay off.
    choose_forms(*ui_.Inflected_Forms, QString());
  }
}

void TCollocations::choose_reference() {
  const QStringList chosen = dialogs_.open_file_names(dialog_folder(memory_.open_folder()));
  // Cancelling keeps the earlier reference; taking it away is the work of the row's own clear
  // button.
  if (chosen.isEmpty()) return;
  std::vector<std::string> files;
  for (const QString& name : chosen) files.push_back(to_bytes(name));
  ui_.Reference->set_files(std::move(files));
}

// Copies the controls into the engine's settings. Fields without a control here, such as
// hits_per_type, keep their values. A new setting needs a line here and one in show_settings, or
// opening saved run settings would not bring it back.
void TCollocations::take_settings() {
  RunSettings& s = engine_->settings();
  s.Basewrd1_on = ui_.Basewrd1_on->isChecked();
  s.Basewrd2_on = ui_.Basewrd2_on->isChecked();
  s.Basewrd3_on = ui_.Basewrd3_on->isChecked();
  s.sortbyalpha = ui_.sortbyalpha->isChecked();
  s.sortbyfreq = ui_.sortbyfreq->isChecked();
  s.sortbyrange = ui_.sortbyrange->isChecked();
  s.Udate_Basewords = ui_.Udate_Basewords->isChecked();
  s.Zero_base = ui_.Zero_base->isChecked();
  s.Ignore_Angle = ui_.Ignore_Angle->isChecked();
  s.BatchFiles = ui_.BatchFiles->isChecked();
  s.save_tables = ui_.SaveTables->isChecked();
  s.save_workbook = ui_.SaveWorkbook->isChecked();
  s.text.unicode = ui_.Unicode_Text->isChecked();
  s.within_sentences = ui_.Within_Sentences->isChecked();
  s.across_lines = ui_.Across_Lines->isChecked();
  s.text.encoding = chosen_encoding(*ui_.Text_Encoding);
  s.forms = chosen_forms(*ui_.Inflected_Forms).toStdString();
  s.max_gap = ui_.Max_Gap->value();
  s.reference_files = ui_.Reference->files();
}

void TCollocations::show_settings(const RunSettings& s) {
  ui_.Basewrd1_on->setChecked(s.Basewrd1_on);
  ui_.Basewrd2_on->setChecked(s.Basewrd2_on);
  ui_.Basewrd3_on->setChecked(s.Basewrd3_on);
  // The sort boxes as their clicks leave them: a ticked one disables the others.
  ui_.sortbyalpha->setChecked(s.sortbyalpha);
  ui_.sortbyfreq->setChecked(s.sortbyfreq);
  ui_.sortbyrange->setChecked(s.sortbyrange);
  // setChecked does not run the click handlers, so their enabling is repeated here. With
  // sortbyfreq ticked it alone stays enabled; with none ticked all three are.
  const bool sorted = s.sortbyalpha || s.sortbyfreq || s.sortbyrange;
  for (QCheckBox* box : {ui_.sortbyalpha, ui_.sortbyfreq, ui_.sortbyrange}) box->setEnabled(!sorted || box->isChecked());
  ui_.Udate_Basewords->setChecked(s.Udate_Basewords);
  // A stored Zero_base without Udate_Basewords is dropped, as a click on the box would drop it.
  ui_.Zero_base->setChecked(s.Udate_Basewords && s.Zero_base);
  ui_.Zero_base->setEnabled(s.Udate_Basewords);
  ui_.Ignore_Angle->setChecked(s.Ignore_Angle);
  ui_.BatchFiles->setChecked(s.BatchFiles);
  ui_.SaveTables->setChecked(s.save_tables);
  ui_.SaveWorkbook->setChecked(s.save_workbook);
  ui_.Unicode_Text->setChecked(s.text.unicode);
  ui_.Within_Sentences->setChecked(s.within_sentences);
  ui_.Across_Lines->setChecked(s.across_lines);
  choose_encoding(*ui_.Text_Encoding, s.text.encoding);
  choose_forms(*ui_.Inflected_Forms, QString::fromStdString(s.forms));
  ui_.Max_Gap->setValue(s.max_gap);
  ui_.Reference->set_files(s.reference_files);
}

// The count comes from the engine, so a half-edited field gives the last accepted number. The
// result comes from name(), which leaves the field as typed, where settled_name would rewrite it.
RunRecipe TCollocations::recipe_shown() {
  take_settings();
  RunRecipe recipe;
  recipe.lists_folder = to_bytes(lists_folder_.path());
  recipe.lists = engine_->context().G_BASEWRDMAX;
  recipe.settings = engine_->settings();
  recipe.result = result_name_.name();
  recipe.inputs = host_.file_list();
  return recipe;
}

void TCollocations::show_recipe(const RunRecipe& recipe) {
  if (!recipe.lists_folder.empty()) {
    const QString folder = from_bytes(recipe.lists_folder);
    // A folder that no longer exists is reported, but the rest of the recipe is still shown, with
    // the present lists folder.
    if (QFileInfo(folder).isDir()) {
      lists_folder_.choose(folder);
      engine_->context().G_ROOT = lists_folder_.root();
      update_title();
    } else {
      boxes_.show_error(tr("The lists folder %1 of these settings was not found; the lists are read from %2.")
                            .arg(QDir::toNativeSeparators(folder), QDir::toNativeSeparators(lists_folder_.path())));
    }
  }
  // The change of text carries the count to G_BASEWRDMAX through BASEWRDNUMCHANGE; nothing else in
  // this method sets it.
  ui_.BaseWrdNum->setText(QString::number(recipe.lists));
  show_settings(recipe.settings);
  QStringList inputs;
  for (const std::string& input : recipe.inputs) inputs << from_bytes(input);
  ui_.ListFiles->set_names(inputs);
  // A recipe without a result name leaves the field alone, so a default name can follow the new
  // inputs.
  if (!recipe.result.empty()) result_name_.choose(recipe.result);
  // The boxes changed by show_settings may have refreshed the line already, but with some controls
  // still at their old values. This call sees them all in place.
  update_lists_line();
}

void TCollocations::open_run_settings() {
  const QString chosen = dialogs_.run_settings_file(false, dialog_folder(memory_.save_folder()));
  if (chosen.isEmpty()) return;
  try {
    // The file is read completely before show_recipe begins, so one that cannot be read leaves the
    // window unchanged.
    show_recipe(read_run_recipe_file(to_bytes(chosen)));
  } catch (const std::exception& failure) {
    boxes_.show_error(tr("The run settings could not be read: %1").arg(from_bytes(failure.what())));
  }
}

void TCollocations::save_run_settings() {
  // With a result named, the dialog opens in that file's folder, so that the settings can lie
  // beside the result.
  const std::string result = result_name_.name();
  const QString folder = result.empty() ? dialog_folder(memory_.save_folder())
                                        : QFileInfo(from_bytes(result)).absolutePath();
  const QString chosen = dialogs_.run_settings_file(true, folder);
  if (chosen.isEmpty()) return;
  try {
    write_run_recipe_file(to_bytes(chosen), recipe_shown());
  } catch (const std::exception& failure) {
    boxes_.show_error(tr("The run settings could not be saved: %1").arg(from_bytes(failure.what())));
  }
}

// Writes the recipe taken when the run started, not what the controls show now. A failure goes to
// the log without a message box, because the result itself has been made.
void TCollocations::keep_run_recipe() {
  const std::string path = run_recipe_name(engine_->context().G_SAVENAME);
  try {
    write_run_recipe_file(path, run_recipe_);
    host_.add_log_line(" Run settings saved in " + path);
  } catch (const std::exception& failure) {
    host_.add_log_line("ERROR The run settings could not be saved: " + std::string(failure.what()));
  }
}

void TCollocations::set_work_enabled(bool enabled) {
  ui_.GroupBox1->setEnabled(enabled);
  // The settings one by one, as the Process Files button among them stays
  // usable as "Stop" during a run.
  if (!enabled) {
    for (QWidget* control : ui_.settings_area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      // Controls that were disabled before the job, such as Zero_base without Udate_Basewords, are
      // not remembered, so they stay disabled when the job ends.
      if (!control->isEnabled()) continue;
      control->setEnabled(false);
      disabled_for_job_.emplace_back(control);
    }
  } else {
    for (const QPointer<QWidget>& control : disabled_for_job_) {
      // The pointer turns null if the control was deleted in the meantime.
      if (control) control->setEnabled(true);
    }
    disabled_for_job_.clear();
  }
  for (QAction* command : {ui_.Open1, ui_.Save1, ui_.OpenRunSettings1, ui_.SaveRunSettings1, lists_ui_.ListsFolder1,
                           ui_.CopyNewBaseList1, ui_.MakeHeadWordList1, ui_.RemoveDupColloc, ui_.AddInflectedForms1,
                           ui_.FindCandidates1}) {
    command->setEnabled(enabled);
  }
}

// Prepares the shared state and starts the worker last, since the job may read the settings and
// the context from that moment on. stoppable marks a profiling or candidates run, which gets the
// Stop button and the percentage in the title. List commands and table exports leave the button
// disabled.
void TCollocations::start_job(std::function<void()> job, bool stoppable) {
  take_settings();
  // Where the scratch files can be made may have changed since the last job.
  engine_->context().work_dir = lists_folder_.work_dir();
  host_.job_starting();
  engine_->context().stop.clear();
  set_work_enabled(false);
  if (stoppable && !candidates_job_) {
    results_.run_starting();
    result_name_.run_starting();
  }
  if (stoppable) {
    ui_.Process_files->setText(tr("Stop"));
    // set_work_enabled has just disabled this button with the other settings.
    ui_.Process_files->setEnabled(true);
    ui_.OverallBar->setValue(0);
    ui_.RunLine->clear();
    run_in_title_ = true;
    update_title();
  }
  worker_.start(std::move(job));
}

void TCollocations::on_job_done(std::exception_ptr error) {
  // Ends each job, failed or not: it first makes the window usable again, then reports the
  // outcome.
  host_.show_pending();
  // A profiling run's or a candidates run's end; list commands are neither.
  const bool was_candidates = run_in_title_ && candidates_job_;
  const bool was_run = run_in_title_ && !candidates_job_;
  // Reset once both kinds are worked out above, as they depend on these flags. It also has to come
  // before update_title, which would otherwise keep the percentage.
  run_in_title_ = false;
  candidates_job_ = false;
  update_title();
  ui_.Process_files->setText(tr("Process Files"));
  set_work_enabled(true);
  statusBar()->clearMessage();
  try {
    // Thrown again here so that the failure can be sorted by its type. FatalStop also emits
    // fatal_stop with an exit code; the others are shown, and the window goes on.
    if (error) std::rethrow_exception(error);
  } catch (const FatalStop& stop) {
    boxes_.show_error(from_bytes(stop.what()));
    emit fatal_stop(kFatalStopExitCode);
  } catch (const std::exception& failure) {
    boxes_.show_error(from_bytes(failure.what()));
  } catch (...) {
    boxes_.show_error(tr("The work ended on an unknown error"));
  }
  if (was_run) {
    // Puts the name the user had back in the field, also after a failure; a batch run may have
    // shown other names there.
    result_name_.run_ended();
    results_.run_ended(*engine_, error != nullptr);
    if (results_.view().shown())
      results_.view().show_warnings(run_warnings(engine_->context().figures.files, host_.job_warnings()));
    // What this window wrote it may write again without asking.
    if (!error && !ui_.BatchFiles->isChecked()) result_name_.allow_replacing(engine_->context().G_SAVENAME);
    // A run that made its result can be made again from the file beside it.
    if (!error && !engine_->stopped() && file_exists(engine_->context().G_SAVENAME)) keep_run_recipe();
  }
  // A candidates run can end without an error and still have nothing to show; found() is then
  // null, and the status bar says so.
  if (was_candidates && !error) {
    if (candidates_.found() != nullptr)
      results_.candidates_found(*candidates_.found(), candidates_.found_line());
    else
      statusBar()->showMessage(tr("Stopped: no candidates were saved"));
  }
  if (was_run && !error && !engine_->lists_missing().empty()) {
    boxes_.show_error(missing_lists_text(lists_folder_.path(), engine_->lists_missing()));
  }
  // What the user asked for, if the work did not end as the window shows it.
  if (!error && !exporting_to_.isEmpty()) {
    statusBar()->showMessage(tr("The tables were saved in %1").arg(QDir::toNativeSeparators(exporting_to_)));
  } else if (!error && was_run && stop_asked_ && !engine_->stopped()) {
    statusBar()->showMessage(ui_.BatchFiles->isChecked()
                                 ? tr("Too late to stop: the run had ended and saved its results")
                                 : tr("Too late to stop: the run had ended and saved %1")
                                       .arg(QDir::toNativeSeparators(from_bytes(engine_->context().G_SAVENAME))));
  }
  // Cleared after the messages above have used them, so that the next job does not repeat an old
  // report.
  exporting_to_.clear();
  stop_asked_ = false;
  if (was_run && !error) offer_unicode_run();
  // A list command may have made a list.
  update_lists_line();
  emit work_done();
  // The user agreed to close while the work was going on. Closing comes last, after the results
  // and messages of the job have been dealt with.
  if (close_pending_) close();
}

void TCollocations::offer_unicode_run() {
  const RunState& state = engine_->context().state;
  // There is nothing to offer when the text was already read as Unicode, when the run was cut
  // short, or when no word was affected.
  if (ui_.Unicode_Text->isChecked() || engine_->stopped() || state.non_ascii_words == 0) return;
  const QString question =
      tr("%1 words of the input hold characters beyond a\u2013z, such as \u201c%2\u201d, which were read as no "
         "letters.\nTick \"Unicode (UTF-8) text\" and run again?")
          .arg(from_bytes(format_grouped(state.non_ascii_words)), from_bytes(state.non_ascii_example));
  if (!boxes_.ask_ok_cancel(question)) return;
  // Ticked before the new run is queued, because that run reads the box through take_settings. The
  // tick also keeps this question from coming again when that run ends.
  ui_.Unicode_Text->setChecked(true);
  // Once this handler has ended and the window is idle again.
  QMetaObject::invokeMethod(this, &TCollocations::PROCESS_FILESCLICK, Qt::QueuedConnection);
}

void TCollocations::closeEvent(QCloseEvent* event) {
  if (!busy()) {
    // Stored at the real close only; a close that is refused or put off below does not get here.
    memory_.set_geometry(saveGeometry());
    event->accept();
    return;
  }
  // The window closes once the work has ended: a run stops at its next look
  // at the stop request, a list command ends first.
  event->ignore();
  // Once the user has agreed, further attempts to close are ignored without asking again.
  if (close_pending_ || !boxes_.ask_ok_cancel(tr("Work is in progress. Stop it and close the window?"))) return;
  // The question box handles events while it is open, so on_job_done may have run already, with
  // close_pending_ still false. Setting it now would leave the window open until some later job
  // ended.
  if (!busy()) {
    // The work ended while the question was open.
    QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
    return;
  }
  // Set before the stop request; on_job_done reads it and calls close again, which then finds the
  // window idle.
  close_pending_ = true;
  stop_work();
}

}  // namespace brixtel
