#include "engine/Engine.h"

#include <algorithm>
#include <filesystem>
#include <future>
#include <optional>
#include <system_error>
#include <vector>

#include "baselists/UpdateBaseLists.h"
#include "core/ResultNames.h"
#include "run/FolderTidy.h"
#include "run/ListsLock.h"
#include "run/RunLock.h"
#include "engine/ReferenceRun.h"
#include "engine/ReportReader.h"
#include "engine/OutputClash.h"
#include "io/FileIdentity.h"
#include "io/FileNames.h"
#include "io/IoError.h"
#include "io/Text.h"
#include "report/ReportWriter.h"
#include "scan/CharClasses.h"
#include "tables/Concordance.h"
#include "tables/ListCoverage.h"
#include "tables/TablesFolder.h"
#include "engine/LineMatcher.h"
#include "forms/FormsSource.h"
#include "io/PathText.h"

namespace brixtel {

namespace fs = std::filesystem;

namespace {

constexpr const char* kNoFilesBox = "No files selected for processing, cannot run";

// With an option that changes how collocations are counted, the result file
// (and the log) begins by saying so, for whoever reads its figures later;
// empty with none.
std::string counting_line(const RunSettings& settings) {
  if (settings.across_lines && settings.within_sentences)
    return "Collocations counted across line ends within paragraphs, and within sentences";
  if (settings.across_lines) return "Collocations counted across line ends within paragraphs";
  if (settings.within_sentences) return "Collocations counted within sentences";
  return {};
}

// The warning that ends a run without Unicode text whose words held bytes
// above 127: they were read as no letters.
std::string non_ascii_warning(int64_t words, const std::string& shown) {
  return format_grouped(words) + (words == 1 ? " word of the input holds" : " words of the input hold") +
         " characters beyond a\u2013z, such as \"" + shown +
         "\"; choose Unicode (UTF-8) text to read them as letters";
}

void remove_quietly(const std::string& path) {
  std::error_code ec;
  fs::remove(fs_path(path), ec);
}

}  // namespace

Engine::Engine(Host& host, std::string root, std::string work_dir)
    : ctx_(host, std::move(root), std::move(work_dir)) {}

Engine::~Engine() {
  try {
    CLOSE_TEMP_FILES();
  } catch (const IoError&) {
    // Ending the program: nothing is left to report a failed close to.
  }
}

bool Engine::PROCESS_FILESCLICK() {
  RunState& state = ctx_.state;
  state.START_TIME = GETSECONDS();
  state.G_FILENUM = 0;
  state.FLAGS.ABORT = false;
  stopped_ = false;
  inputs_passed_over_.clear();
  // The scratch files have fixed names in the work folder: one run there at a time.
  const RunLock lock(ctx_);
  if (!lock.held()) {
    state.FLAGS.ABORT = true;
    return false;
  }
  // An update rewrites the lists: one such command at a time in their folder.
  std::optional<ListsLock> lists_lock;
  if (ctx_.settings.Udate_Basewords) {
    lists_lock.emplace(ctx_, true);
    if (!lists_lock->held()) {
      state.FLAGS.ABORT = true;
      return false;
    }
  }
  tidy_run_folders();
  if (refused_outputs()) return false;
  try {
    ctx_.reference.reset();
    if (!ctx_.settings.reference_files.empty()) ctx_.reference = profile_reference(ctx_);
    SETUPRUN();
    CLEAN_FILE_LIST();
    if (!state.FLAGS.ABORT) {
      run_files();
      CLOSE_TEMP_FILES();
    }
  } catch (const StopReached&) {
    end_stopped_run();
  } catch (const DamagedStoreError& damage) {
    ctx_.list_updates.discard();
    fatal_stop(damage);
  } catch (...) {
    // An abandoned run's unfinished result goes; the file of that name stays
    // as it was.
    ctx_.OUTFILE.reset();
    // A run that fails before its result file is complete changes no list.
    ctx_.list_updates.discard();
    throw;
  }
  if (!ctx_.settings.text.unicode && ctx_.state.non_ascii_words > 0 && !state.FLAGS.ABORT)
    ctx_.log.WRITE_MSG(non_ascii_warning(ctx_.state.non_ascii_words, ctx_.state.non_ascii_example), "WARNING", 0);
  // A run that ended without a report leaves its cache block behind; the
  // scratch files of a run aborted before scanning stay open until the next
  // SETUPRUN or the engine's end.
  ctx_.store.release_cache();
  return !state.FLAGS.ABORT;
}

void Engine::tidy_run_folders() {
  std::vector<std::string> folders = {ctx_.G_ROOT, ctx_.work_dir};
  if (!ctx_.settings.BatchFiles && !ctx_.G_SAVENAME.empty()) {
    folders.push_back(path_text(fs_path(ctx_.G_SAVENAME).parent_path()));
    // Tables written there before, by this run's settings or not.
    const std::string tables = tables_folder(ctx_.G_SAVENAME, ctx_.settings);
    std::error_code ec;
    if (fs::is_directory(fs_path(tables), ec)) folders.push_back(tables);
  }
  // Compared by identity: on Windows the library's comparison fails for a
  // folder named with a separator at its end, as G_ROOT and work_dir are.
  const auto named = [&folders](size_t k) { return folders[k].empty() ? std::string(".") : folders[k]; };
  for (size_t i = 0; i < folders.size(); ++i) {
    bool seen = false;
    for (size_t j = 0; j < i && !seen; ++j) seen = same_file(named(i), named(j));
    if (!seen) tidy_folder(ctx_, folders[i]);
  }
}

bool Engine::refused_outputs() {
  // The inputs CLEAN_FILE_LIST will pass over take no part: a combined run
  // passes over an input that is its result file.
  std::vector<std::string> inputs;
  for (const std::string& name : ctx_.host.file_list()) {
    const bool is_result = !ctx_.settings.BatchFiles && !ctx_.G_SAVENAME.empty() && same_file(name, ctx_.G_SAVENAME);
    if (!is_result) inputs.push_back(name);
  }
  const std::string clash = output_clash(ctx_, inputs);
  if (clash.empty()) return false;
  ctx_.host.show_message(clash + ", cannot run");
  log_error(clash + ", cannot run");
  ctx_.state.FLAGS.ABORT = true;
  return true;
}

void Engine::run_files() {
  RunState& state = ctx_.state;
  state.WHOLE_LINES = 0;
  state.WHOLE_WORDS = 0;
  state.WHOLE_COLLOS = 0;
  words_before_report_ = 0;
  state.non_ascii_words = 0;
  state.non_ascii_example.clear();
  std::string FN;
  start_run_progress();
  RunScan scan(ctx_);
  int reports = 0;
  while (GET_A_FILE(FN, state.G_FILENUM)) {
    // Each file of a batch run starts afresh; the last file's report, figures
    // and hits stay for the front end once the run has ended.
    if (ctx_.settings.BatchFiles && reports > 0) {
      SETUPRUN();
      if (state.FLAGS.ABORT) break;
    }
    if (!OPEN_SAVE_FILE()) break;
    // In batch mode the report between two files may change the lists.
    scan.PROCESS_FILE(FN, ctx_.settings.BatchFiles ? std::string() : next_file(state.G_FILENUM));
    if (ctx_.settings.BatchFiles) finish_report(reports++ > 0);
  }
  if (!state.FLAGS.ABORT && !ctx_.settings.BatchFiles) finish_report(false);
}

void Engine::finish_report(bool later_report) {
  // The hits are put in type order on another thread while the report loads
  // the lists, which touches no hit; the readers below take them after.
  std::future<void> grouping;
  if (ctx_.hits.keeping()) grouping = std::async(std::launch::async, [this] { ctx_.hits.group(); });
  const auto grouped = [&grouping] {
    if (grouping.valid()) grouping.get();
  };
  // The tables are written, and the front end reads the figures, while the
  // report writes the rest of the result file.
  std::optional<TablesJob> tables;
  std::optional<ReportReader> reader;
  std::optional<ConcordanceSave> concordance;
  const auto lists_loaded = [this, &tables, &reader, &grouped] {
    grouped();
    if (ctx_.settings.save_tables) tables.emplace(ctx_);
    if (report_reader_) reader.emplace(report_reader_, ctx_);
  };
  // The tables and the concordance are written before the result file takes
  // its name, and every output is put in place only after the last look at
  // a stop: a stop anywhere before changes no file.
  const auto before_close = [this, &tables, &concordance, &grouped, later_report] {
    grouped();
    if (tables) tables->write();
    if (!ctx_.settings.kwic_file.empty()) concordance.emplace(ctx_, later_report);
    ctx_.stop.check();
  };
  WRITE_REPORT(ctx_, lists_loaded, before_close);
  grouped();
  // Every report ends its log with the share of the running words its lists cover.
  const int64_t report_words = ctx_.state.WHOLE_WORDS - words_before_report_;
  words_before_report_ = ctx_.state.WHOLE_WORDS;
  if (!ctx_.state.FLAGS.ABORT) ctx_.log.WRITE_MSG(coverage_line(counted_coverage(ctx_), report_words), "", 0);
  if (reader) reader->finish();
  if (tables) tables->commit();
  if (concordance) concordance->commit();
  CLOSE_TEMP_FILES();
  // The last step of a report: a failure anywhere before leaves every list as it was.
  commit_list_updates(ctx_);
}

void Engine::start_run_progress() {
  std::vector<int64_t> sizes;
  for (const std::string& name : ctx_.host.file_list()) {
    std::error_code ec;
    const auto size = fs::file_size(fs_path(name), ec);
    sizes.push_back(ec ? 0 : static_cast<int64_t>(size));
  }
  ctx_.progress.start(std::move(sizes), OverallProgress::Clock::now());
}

void Engine::end_stopped_run() {
  ctx_.OUTFILE.reset();
  ctx_.list_updates.discard();
  CLOSE_TEMP_FILES();
  ctx_.state.FLAGS.ABORT = true;
  stopped_ = true;
  ctx_.log.WRITE_MSG("Stopped.", "", 0);
}

void Engine::fatal_stop(const DamagedStoreError& damage) {
  ctx_.store.close_file();
  log_error("whereami: " + damage.WHEREAMI + "list_ptr: " + std::to_string(damage.LIST_PTR) +
            "depth: " + std::to_string(ctx_.trees.DEPTH));
  if (ctx_.OUTFILE) {
    ctx_.OUTFILE->close();
    ctx_.OUTFILE.reset();
  }
  throw FatalStop("damaged node store");
}

void Engine::SETUPRUN() {
  FLAGS_REC& flags = ctx_.state.FLAGS;
  const RunSettings& settings = ctx_.settings;
  flags.ABORT = false;
  flags.SKIP_MEMBER = false;
  flags.AUTO = false;
  flags.WRITE_NUMBERS = true;
  flags.BASEONE = settings.Basewrd1_on;
  flags.BASETWO = settings.Basewrd2_on;
  flags.BASETHREE = settings.Basewrd3_on;
  flags.BASELISTS = flags.BASEONE || flags.BASETWO || flags.BASETHREE;
  flags.UPDATE_BASE = settings.Udate_Basewords;
  flags.ZERO_BASE = settings.Zero_base;
  lists_missing_.clear();

  if (flags.BASELISTS) {
    for (int32_t N = 1; N <= ctx_.G_BASEWRDMAX; ++N) {
      if (!list_active(flags, N)) continue;
      const std::string FILENAME = "BaseCollo" + std::to_string(N);
      const std::string name = ctx_.G_ROOT + FILENAME + std::string(EXTENSION);
      if (file_exists_nocase(name)) continue;
      if (FAILEDTOFINDFILE(ctx_.G_ROOT, FILENAME)) {
        log_error(name + " not found, cannot run");
        lists_missing_.push_back(N);
        flags.ABORT = true;
      }
    }
    if (flags.ABORT) return;
  }

  // The node store's reset creates the node file, empties the store and its
  // statistics and fills cache block 0 with the blank record.
  ctx_.store.reset(ctx_.scratch_path(kTreeFileName));
  ctx_.trees.reset();
  ctx_.state.COUNTERS = COUNTERS_REC{};
  ctx_.figures.clear();
  // The hits are shown and written by list and family, which the figures hold.
  ctx_.figures.gathering =
      settings.save_tables || settings.hits_per_type > 0 || settings.keep_figures || !settings.reference_files.empty();
  ctx_.hits.reset(settings.hits_per_type);
  flags.FAMILY_LIST = true;
  ctx_.state.WRD_LIST_PTR = -1;
  ctx_.state.SORT_PTR = -1;
  ctx_.state.TYPE_RANGE_ARRAY = RANGE_ARRAY_TYPE{};
  ctx_.state.FAM_RANGE_ARRAY = RANGE_ARRAY_TYPE{};
  CUSTOMISELETTERS(ctx_.G_VALID_CHARS, ctx_.G_ROOT, settings.dialect, settings.text);
  ctx_.G_BASETREE.set_reading(ctx_.G_VALID_CHARS, settings.text, settings.dialect, settings.Ignore_Angle,
                                settings.within_sentences);
  ctx_.G_BASETREE.set_max_gap(settings.max_gap);
  open_run_forms(settings);
}

void Engine::open_run_forms(const RunSettings& settings) {
  ctx_.G_BASETREE.set_forms(nullptr, "");
  ctx_.forms.reset();
  if (settings.forms.empty()) return;
  OpenedForms opened = open_forms(settings.forms, ListText(ctx_.G_VALID_CHARS, settings.text));
  for (const std::string& note : opened.notes) ctx_.log.WRITE_MSG(note, "", 0);
  ctx_.forms = std::move(opened.forms);
  ctx_.G_BASETREE.set_forms(ctx_.forms.get(), settings.forms);
}

bool Engine::FAILEDTOFINDFILE(const std::string& G_ROOT, const std::string& FILENAME) {
  const std::string entry = misnamed_candidate(G_ROOT, FILENAME);
  if (entry.empty()) return true;
  const std::string question = "The file " + FILENAME + std::string(EXTENSION) + "\r" +
                               "seems to be called: " + entry + "\r" + "Would you like me to fix this?";
  if (!ctx_.host.ask_ok_cancel(question)) return true;
  if (!rename_file(G_ROOT + entry, G_ROOT + FILENAME + std::string(EXTENSION))) return false;
  log_error("Couldn't Rename " + entry + "cannot run");
  return true;
}

void Engine::CLEAN_FILE_LIST() {
  FLAGS_REC& flags = ctx_.state.FLAGS;
  Host& host = ctx_.host;
  const std::vector<std::string> lines = host.file_list();
  if (lines.empty()) {
    host.show_message(kNoFilesBox);
    log_error("No Files selected for processing cannot run");
    flags.ABORT = true;
    return;
  }
  std::vector<std::string> kept;
  for (const std::string& line : lines) {
    const std::string problem = input_problem(line);
    if (!problem.empty()) {
      log_error(line + problem);
      inputs_passed_over_.push_back(line);
    } else if (!ctx_.G_SAVENAME.empty() && same_file(line, ctx_.G_SAVENAME)) {
      log_error(line + " same as results file");
    } else {
      kept.push_back(line);
    }
  }
  host.set_file_list(kept);
  if (kept.empty()) {
    host.show_message(kNoFilesBox);
    log_error("No File\ts selected for processing cannot run");
    flags.ABORT = true;
  }
}

std::string Engine::input_problem(const std::string& name) const {
  std::error_code ec;
  const fs::file_status status = fs::status(fs_path(name), ec);
  if (!fs::exists(status)) return " not found";
  if (!fs::is_regular_file(status)) return " is not a regular file";
  const std::string unreadable = unreadable_reason(name);
  if (!unreadable.empty()) return " cannot be read: " + unreadable;
  return {};
}

bool Engine::GET_A_FILE(std::string& FN, int32_t& G_FILENUM) {
  FN.clear();
  const std::vector<std::string> lines = ctx_.host.file_list();
  if (static_cast<int64_t>(G_FILENUM) > static_cast<int64_t>(lines.size()) - 1) return false;
  FN = lines[static_cast<size_t>(G_FILENUM)];
  if (FN.empty()) return false;
  ++G_FILENUM;
  return true;
}

std::string Engine::next_file(int32_t G_FILENUM) const {
  const std::vector<std::string> lines = ctx_.host.file_list();
  return static_cast<size_t>(G_FILENUM) < lines.size() ? lines[static_cast<size_t>(G_FILENUM)] : std::string();
}

bool Engine::OPEN_SAVE_FILE() {
  if (ctx_.settings.BatchFiles) {
    const std::vector<std::string> lines = ctx_.host.file_list();
    ctx_.G_SAVENAME = batch_result_name(lines.at(static_cast<size_t>(ctx_.state.G_FILENUM - 1)));
    ctx_.host.add_result_name(ctx_.G_SAVENAME);
  }
  if (ctx_.G_SAVENAME.empty()) {
    ctx_.host.show_message("No save file selected, cannot run");
    log_error("Save File not set, cannot run");
    ctx_.state.FLAGS.ABORT = true;
    return false;
  }
  if (ctx_.OUTFILE && ctx_.OUTFILE->is_open()) return true;
  ctx_.OUTFILE.emplace(ctx_.G_SAVENAME, TextWriter::Mode::kWhole);
  if (const std::string counting = counting_line(ctx_.settings); !counting.empty())
    ctx_.log.WRITE_MSG(counting, "", 0);
  return true;
}

void Engine::CLOSE_TEMP_FILES() {
  if (ctx_.store.file_open()) {
    ctx_.store.close_file();
    remove_quietly(ctx_.scratch_path(kTreeFileName));
  }
}

}  // namespace brixtel
