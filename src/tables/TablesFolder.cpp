/*
 * Works out where a run's tables go and saves them as one set. TablesJob's constructor fills
 * tables_ in the order in which tables_files lists their paths, so tables_[i] is written to
 * outs_[i], and a workbook, which has no entry in tables_, takes the last path. The folder is then
 * made, locked and tidied before the replacements are added and the workbook's thread starts
 * reading tables_. write() fills the temporary files and commit() puts them in place; a job
 * destroyed before that drops its thread, its files and a folder it made, in that order.
 */
#include "tables/TablesFolder.h"

#include <filesystem>
#include <random>
#include <system_error>

#include "io/FileIdentity.h"
#include "io/FileNames.h"
#include "io/FileReplacement.h"
#include "io/IoError.h"
#include "io/TempNames.h"
#include "io/TextFile.h"
#include "run/FolderTidy.h"
#include "tables/AnalysisTables.h"
#include "tables/Concordance.h"
#include "tables/DelimitedText.h"
#include "tables/KeynessTable.h"
#include "tables/ListCoverage.h"
#include "io/PathText.h"

namespace brixtel {

namespace fs = std::filesystem;

namespace {

constexpr const char* kWorkbookName = "tables.xlsx";

std::string without_txt(const std::string& name) {
  // A name under four characters has no room for the extension and comes back whole; ".txt" alone
  // gives an empty text.
  const size_t dot = name.size() >= 4 ? name.size() - 4 : std::string::npos;
  if (dot != std::string::npos && equals_nocase(name.substr(dot), ".txt")) return name.substr(0, dot);
  return name;
}

void make_folder(const std::string& folder) {
  std::error_code ec;
  fs::create_directories(fs_path(folder), ec);
  if (ec || !fs::is_directory(fs_path(folder))) throw IoError("Cannot create folder", folder, ec ? ec.message() : "not a folder");
}

}  // namespace

std::string tables_folder(const std::string& result, const RunSettings& settings) {
  const std::string own = without_txt(result) + "_tables";
  if (settings.tables_dir.empty()) return own;
  if (!settings.BatchFiles) return settings.tables_dir;
  // With tables_dir "out" and result "in/a.txt", own is "in/a_tables" and only its last part is
  // kept, which gives "out/a_tables".
  return with_separator(settings.tables_dir) + path_text(fs_path(own).filename());
}

std::vector<std::string> tables_files(const std::string& result, const RunSettings& settings, bool realisations) {
  const std::string folder = with_separator(tables_folder(result, settings));
  const std::string extension = table_extension(settings.tables_format);
  std::vector<std::string> files;
  // The order of the files from here on must be that of the tables in TablesJob's constructor:
  // write() pairs the two by index alone, so one moved or added on one side only puts tables under
  // wrong names.
  for (const char* name : kTableNames) files.push_back(folder + name + extension);
  // The kept hits in context join the tables.
  if (settings.hits_per_type > 0) files.push_back(folder + kConcordanceName + extension);
  if (!settings.reference_files.empty()) files.push_back(folder + kKeynessTableName + extension);
  if (realisations) files.push_back(folder + kRealisationsTableName + extension);
  // Stays last: the constructor and write() find the workbook as outs_.back().
  if (settings.save_workbook) files.push_back(folder + kWorkbookName);
  return files;
}

// The job lives for this statement only, so when finish() throws, its destructor undoes what was
// begun.
void SAVE_TABLES(RunContext& ctx) { TablesJob(ctx).finish(); }

TablesJob::TablesJob(RunContext& ctx)
    : ctx_(ctx), coverage_(list_coverage(ctx)), tables_(analysis_tables(ctx, coverage_)) {
  if (ctx.hits.keeping()) tables_.push_back(concordance_table(ctx));
  if (!ctx.settings.reference_files.empty()) {
    keyness_ = keyness_rows(ctx.figures, ctx.reference.value());
    tables_.push_back(keyness_table(keyness_, corpus_words(ctx.figures), ctx.reference->words));
  }
  const bool realisations = !ctx.G_BASETREE.patterns().empty();
  if (realisations) {
    realisations_ = realisation_rows(ctx.figures.realisations, ctx.figures);
    tables_.push_back(realisations_table(realisations_));
  }
  folder_ = tables_folder(ctx.G_SAVENAME, ctx.settings);
  std::error_code ec;
  // Has to be asked before make_folder, after which the folder exists in either case. If the
  // question itself fails, the folder counts as not made here and is left alone later.
  made_folder_ = !fs::exists(fs_path(folder_), ec) && !ec;
  make_folder(folder_);
  try {
    lock_folder();
    tidy_folder(ctx, folder_);
    // Every file goes to a temporary file first and all take their places
    // together, so a failed or stopped run leaves the folder as it was.
    for (const std::string& file : tables_files(ctx.G_SAVENAME, ctx.settings, realisations))
      outs_.push_back(&replacements_.add(file));
    if (ctx.settings.save_workbook) {
      // The thread writes to a scratch file of its own, not to the replacement's temporary file;
      // write() copies the one into the other.
      std::mt19937 random(std::random_device{}());
      const std::string& workbook = outs_.back()->path();
      workbook_ = std::make_unique<WorkbookThread>(random_temporary_name(workbook, random), workbook, tables_,
                                                   ctx.stop);
    }
  } catch (...) {
    // The destructor does not run for a constructor that throws, so its cleaning is repeated here.
    // Starting the workbook is the last step of the try, so no thread is running yet.
    replacements_.discard();
    remove_new_folder();
    throw;
  }
}

TablesJob::~TablesJob() {
  if (finished_) return;
  // Goes first: the thread may still be reading tables_, and its scratch file would keep the
  // folder from being empty.
  workbook_.reset();
  replacements_.discard();
  remove_new_folder();
}

void TablesJob::lock_folder() {
  // The run already holds the lock of its work folder, and with an update
  // that of the lists' folder: either covers tables written there.
  const auto locked_by_run = [this](const std::string& folder) {
    return same_file(folder_, folder.empty() ? "." : folder);
  };
  if (locked_by_run(ctx_.work_dir) || (ctx_.settings.Udate_Basewords && locked_by_run(ctx_.G_ROOT))) return;
  if (!lock_.try_lock(folder_)) throw IoError("cannot write the tables to", folder_, "another run is writing there");
}

void TablesJob::remove_new_folder() {
  if (!made_folder_) return;
  lock_.release();  // on Windows the lock is a file in the folder
  std::error_code ignored;
  fs::remove(fs_path(folder_), ignored);  // only when empty
  // On Windows a workbook's close gone without still holds its files there.
  if (fs::exists(fs_path(folder_), ignored)) WorkbookThread::remove_after_closes(folder_);
}

void TablesJob::write() {
  PhaseLooks looks(ctx_.stop, RunPhase::kTables);
  for (size_t i = 0; i < tables_.size(); ++i)
    write_delimited(tables_[i], ctx_.settings.tables_format, outs_[i]->out(), true, &looks);
  if (workbook_) {
    // Rethrows a failure of the thread, but returns normally when a stop made add_sheets leave
    // rows out.
    const std::string& written = workbook_->finished();
    ctx_.stop.check();  // a workbook stopped half-way is no workbook
    outs_.back()->out().write(read_file(written));
    // Removes the scratch file, now that its bytes are copied.
    workbook_.reset();
  }
}

void TablesJob::commit() {
  replacements_.commit(false);
  // Set only after the commit has succeeded, so that one that throws still leaves the destructor
  // its cleaning to do.
  finished_ = true;
  ctx_.log.WRITE_MSG("Tables: " + folder_, "", 0);
}

}  // namespace brixtel
