// Hits in context: each kept hit of a run with the text around it, for the
// concordance file, its table in the tables folder and the window.
#pragma once

#include <cstddef>
#include <string>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "figures/RunHits.h"
#include "io/TextDecoding.h"
#include "io/TextFile.h"
#include "run/RunContext.h"
#include "tables/Table.h"

namespace brixtel {

// The concordance's name as a table, a file of the tables folder and a sheet.
inline constexpr const char* kConcordanceName = "kwic";

// The concordance's columns, its header row in either format.
inline constexpr const char* kConcordanceColumns[] = {"list", "type", "file", "line", "left_context", "hit", "right_context"};

// Characters of context on each side of a hit.
inline constexpr size_t kContextCharacters = 60;

struct HitInContext {
  std::string left;   // up to `characters` characters before the hit
  std::string hit;
  std::string right;  // up to `characters` characters after it
};

// The hit with its context in `text`, the hit's file as the run read it.
// Line breaks (CR, LF, CR LF) become one blank each and count as one
// character. Characters are UTF-8 sequences when `unicode`, else bytes.
HitInContext hit_in_context(std::string_view text, const Hit& hit, size_t characters, bool unicode);

// The hits of the file at path in context, as hit_in_context gives them on
// its whole text, the file read as a run reads it in blocks of block_bytes:
// only about a block of it is held, however long its lines. Throws IoError.
std::vector<HitInContext> hits_in_context(const std::filesystem::path& path, const TextReading& reading,
                                          const std::vector<Hit>& hits, size_t characters, size_t block_bytes);

// The concordance of the run: list, type, file, line, left context, hit,
// right context, ordered by list, type (code-point order), file and line.
// Reads each input file with hits once, as the run read it, when the table
// is made, holding about a block of it at a time; looks at ctx.stop at each
// block. Throws IoError, or StopReached. REQUIRES: the run kept hits and gathered its
// figures; they outlive the table and do not change meanwhile.
Table concordance_table(const RunContext& ctx);

// CSV when the tables are CSV or the concordance file's name ends in ".csv";
// else TSV.
TablesFormat concordance_format(const RunSettings& settings);

// Whether the file at path holds text whose first line is not a
// concordance's header (TSV or CSV): a concordance file only ever replaces
// another, so that a file named by mistake, such as the first input given
// straight after --kwic, is not lost. False when it is missing, unreadable
// or empty.
bool holds_other_than_concordance(const std::string& path);

// The concordance file of a report, in two steps: written whole to a
// temporary file (looking at a stop every few hundred rows), then put in
// place, so that a stop while it is written leaves the file as it was.
class ConcordanceSave {
 public:
  // Writes the rows for RunSettings::kwic_file in concordance_format, with
  // one header row unless `append`, which adds the rows of a later report of
  // a batch run. Throws IoError, or StopReached.
  ConcordanceSave(const RunContext& ctx, bool append);
  ~ConcordanceSave();  // removes what was not put in place
  ConcordanceSave(const ConcordanceSave&) = delete;
  ConcordanceSave& operator=(const ConcordanceSave&) = delete;

  // The new file takes the name, or the rows are appended to it. Throws IoError.
  void commit();

 private:
  std::string path_;
  std::string appended_;  // append: where the rows wait
  std::optional<TextWriter> out_;
};

// Writes the concordance to RunSettings::kwic_file with one header row, in
// concordance_format; `append` adds the rows of a later report of a batch
// run without a header. Throws IoError.
void SAVE_CONCORDANCE(const RunContext& ctx, bool append);

}  // namespace brixtel
