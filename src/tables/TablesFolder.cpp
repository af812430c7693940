#include "tables/TablesFolder.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "io/FileNames.h"
#include "io/IoError.h"
#include "tables/AnalysisTables.h"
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

void write_whole_file(const std::string& path, const std::string& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) throw IoError::from_errno("Cannot create", path);
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  const int saved = errno;
  if (std::fclose(file) != 0 || !written) {
    if (!written) errno = saved;
    throw IoError::from_errno("Cannot write", path);
  }
}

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
  files.push_back((folder / kWorkbookName).string());
  return files;
}

void SAVE_TABLES(RunContext& ctx) {
  const std::vector<ListCoverage> coverage = list_coverage(ctx);
  const std::vector<Table> tables = analysis_tables(ctx, coverage);
  const std::string folder = tables_folder(ctx.G_SAVENAME, ctx.settings);
  make_folder(folder);
  const TablesFormat format = ctx.settings.tables_format;
  for (const Table& table : tables)
    write_whole_file((fs::path(folder) / (table.name + table_extension(format))).string(),
                     delimited_text(table, format));
  write_workbook((fs::path(folder) / kWorkbookName).string(), tables);
  ctx.log.WRITE_MSG(coverage_line(coverage, corpus_words(ctx.figures)), "", 0);
  ctx.log.WRITE_MSG("Tables: " + folder, "", 0);
}

}  // namespace brixtel
