/*
 * Writes the candidates as a delimited table, and on request as a workbook and a plain list.
 * candidate_files() settles the paths and their order, and save_candidates() fills one replacement
 * for each in that same order. commit() has to come after the last write, as it puts the files in
 * place.
 */
#include "candidates/SaveCandidates.h"

#include <atomic>
#include <filesystem>
#include <system_error>

#include "candidates/CandidatesTable.h"
#include "io/FileReplacement.h"
#include "io/IoError.h"
#include "io/TextFile.h"
#include "tables/DelimitedText.h"
#include "tables/TablesFolder.h"
#include "tables/Workbook.h"
#include "io/PathText.h"

namespace brixtel {

namespace fs = std::filesystem;

namespace {

constexpr const char* kWorkbookName = "candidates.xlsx";

// One family a line, its head the candidate with its frequency as the count.
void write_list(const CandidateFigures& figures, TextWriter& out) {
  out.write_line("# Candidate collocations in no list, with their frequency in " + std::to_string(figures.words) +
                 " running words");
  for (const Candidate& c : figures.rows)
    if (c.in_list.empty()) out.write_line(c.text + " " + std::to_string(c.frequency));
}

}  // namespace

std::vector<std::string> candidate_files(const RunContext& ctx, const CandidateOutputs& outputs) {
  // Named as the other tables are, the name as UTF-8 throughout.
  const std::string folder = with_separator(tables_folder(ctx.G_SAVENAME, ctx.settings));
  std::vector<std::string> files = {folder + kCandidatesTableName + table_extension(ctx.settings.tables_format)};
  if (outputs.workbook) files.push_back(folder + kWorkbookName);
  if (!outputs.as_list.empty()) files.push_back(outputs.as_list);
  return files;
}

void save_candidates(RunContext& ctx, const CandidateFigures& figures, const CandidateOutputs& outputs) {
  const std::vector<std::string> files = candidate_files(ctx, outputs);
  const fs::path folder = fs_path(files.front()).parent_path();
  std::error_code ec;
  if (!folder.empty()) fs::create_directories(folder, ec);
  // ec stays clear when there is no folder to make or the folder exists already, so only a real
  // failure throws.
  if (ec) throw IoError("Cannot create folder", path_text(folder), ec.message());
  const std::vector<Table> tables = {candidates_table(figures)};
  ReplacementSet replacements;
  // Steps through files as candidate_files() filled it: without a workbook the list is files[1],
  // with one files[2].
  size_t next = 0;
  write_delimited(tables.front(), ctx.settings.tables_format, replacements.add(files[next++]).out());
  if (outputs.workbook) {
    FileReplacement& out = replacements.add(files[next++]);
    // write_workbook() is given a path, not a stream, so the workbook goes to a scratch file whose
    // bytes are then copied into the replacement.
    const std::string scratch = partial_name(out.path()) + ".xlsx";
    try {
      const std::atomic<bool> dropped = false;
      write_workbook(scratch, tables, dropped);
      out.out().write(read_file(scratch));
    } catch (...) {
      // The form with ec reports a failed removal without throwing, so the first error is the one
      // passed on.
      fs::remove(fs_path(scratch), ec);
      throw;
    }
    fs::remove(fs_path(scratch), ec);
  }
  if (!outputs.as_list.empty()) write_list(figures, replacements.add(files[next++]).out());
  replacements.commit(false);
  ctx.log.WRITE_MSG("Candidates: " + std::to_string(figures.rows.size()) + " in " + files.front(), "", 0);
  if (!outputs.as_list.empty()) ctx.log.WRITE_MSG("Candidates in no list: " + outputs.as_list, "", 0);
}

}  // namespace brixtel
