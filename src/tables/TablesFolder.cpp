#include "tables/TablesFolder.h"

#include <exception>
#include <filesystem>
#include <system_error>
#include <thread>

#include "io/FileNames.h"
#include "io/FileReplacement.h"
#include "io/IoError.h"
#include "io/TextFile.h"
#include "tables/AnalysisTables.h"
#include "tables/Concordance.h"
#include "tables/DelimitedText.h"
#include "tables/ListCoverage.h"
#include "tables/Workbook.h"

namespace brixtel {

namespace fs = std::filesystem;

namespace {

constexpr const char* kWorkbookName = "tables.xlsx";

std::string without_txt(const std::string& name) {
  const size_t dot = name.size() >= 4 ? name.size() - 4 : std::string::npos;
  if (dot != std::string::npos && equals_nocase(name.substr(dot), ".txt")) return name.substr(0, dot);
  return name;
}

void make_folder(const std::string& folder) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec || !fs::is_directory(folder)) throw IoError("Cannot create folder", folder, ec ? ec.message() : "not a folder");
}

// The workbook, written on a thread of its own while the delimited tables are
// written, into a scratch file beside it; the scratch file goes when this does.
class WorkbookJob {
 public:
  WorkbookJob(std::string scratch, const std::vector<Table>& tables)
      : scratch_(std::move(scratch)), thread_([this, &tables] {
          try {
            write_workbook(scratch_, tables);
          } catch (...) {
            error_ = std::current_exception();
          }
        }) {}
  ~WorkbookJob() {
    if (thread_.joinable()) thread_.join();
    std::error_code ignored;
    fs::remove(scratch_, ignored);
  }
  WorkbookJob(const WorkbookJob&) = delete;
  WorkbookJob& operator=(const WorkbookJob&) = delete;

  // Waits for the workbook; throws what writing it threw.
  const std::string& finished() {
    thread_.join();
    if (error_) std::rethrow_exception(error_);
    return scratch_;
  }

 private:
  std::string scratch_;
  std::exception_ptr error_;
  std::thread thread_;  // last: it starts once the members it uses are made
};

}  // namespace

std::string tables_folder(const std::string& result, const RunSettings& settings) {
  const std::string own = without_txt(result) + "_tables";
  if (settings.tables_dir.empty()) return own;
  if (!settings.BatchFiles) return settings.tables_dir;
  return (fs::path(settings.tables_dir) / fs::path(own).filename()).string();
}

std::vector<std::string> tables_files(const std::string& result, const RunSettings& settings) {
  const fs::path folder = tables_folder(result, settings);
  std::vector<std::string> files;
  for (const char* name : kTableNames)
    files.push_back((folder / (std::string(name) + table_extension(settings.tables_format))).string());
  // The kept hits in context join the tables.
  if (settings.hits_per_type > 0)
    files.push_back((folder / (kConcordanceName + std::string(table_extension(settings.tables_format)))).string());
  files.push_back((folder / kWorkbookName).string());
  return files;
}

void SAVE_TABLES(RunContext& ctx) {
  const std::vector<ListCoverage> coverage = list_coverage(ctx);
  std::vector<Table> tables = analysis_tables(ctx, coverage);
  if (ctx.hits.keeping()) tables.push_back(concordance_table(ctx));
  const std::string folder = tables_folder(ctx.G_SAVENAME, ctx.settings);
  make_folder(folder);
  // Every file goes to a temporary file first and all take their places
  // together, so a failed or stopped run leaves the folder as it was.
  const std::vector<std::string> files = tables_files(ctx.G_SAVENAME, ctx.settings);
  ReplacementSet replacements;
  std::vector<FileReplacement*> outs;
  for (const std::string& file : files) outs.push_back(&replacements.add(file));
  FileReplacement& workbook = *outs.back();
  WorkbookJob job(partial_name(workbook.path()), tables);
  for (size_t i = 0; i < tables.size(); ++i) write_delimited(tables[i], ctx.settings.tables_format, outs[i]->out());
  workbook.out().write(read_file(job.finished()));
  replacements.commit(false);
  ctx.log.WRITE_MSG(coverage_line(coverage, corpus_words(ctx.figures)), "", 0);
  ctx.log.WRITE_MSG("Tables: " + folder, "", 0);
}

}  // namespace brixtel
