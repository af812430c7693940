/*
 * Builds the refusal text for the first clash it meets. The result file is tested first, then the
 * concordance file, then the tables files, and taken_by compares each with the inputs, the base
 * lists and the letter settings in that order. An empty string from taken_by means no clash, so
 * control goes on to the next check.
 */
#include "engine/ResultClash.h"

#include <filesystem>

#include "core/BaseListNames.h"
#include "core/Constants.h"
#include "io/FileIdentity.h"
#include "io/FileNames.h"
#include "tables/TablesFolder.h"

namespace brixtel {

namespace fs = std::filesystem;

namespace {

// What the output file named output is among the run's own files, or "".
std::string taken_by(const RunContext& ctx, const std::string& output, const std::vector<std::string>& inputs) {
  for (const std::string& input : inputs) {
    if (same_file(output, input)) return "the input file " + input;
  }
  for (int32_t N = 1; N <= ctx.G_BASEWRDMAX; ++N) {
    const std::string list = resolve_name(base_list_name(ctx.G_ROOT, N));
    if (same_file(output, list)) return "the base list " + list;
  }
  const std::string settings = resolve_name(ctx.G_ROOT + "tolvane" + std::string(EXTENSION));
  if (same_file(output, settings)) return "the letter settings file " + settings;
  return {};
}

}  // namespace

std::string result_clash(const RunContext& ctx, const std::string& result, const std::vector<std::string>& inputs) {
  const std::string taken = taken_by(ctx, result, inputs);
  if (!taken.empty()) return "The result file " + result + " is " + taken;
  const std::string& kwic = ctx.settings.kwic_file;
  if (!kwic.empty()) {
    // Two names for a file that does not exist yet have no file identity to compare, so their
    // normalised absolute paths are compared as well: out/../r.txt and r.txt come out equal.
    const bool is_result = same_file(kwic, result) || fs::absolute(kwic).lexically_normal() == fs::absolute(result).lexically_normal();
    // taken_by does not know the result file, hence the separate case.
    const std::string kwic_taken = is_result ? "the result file" : taken_by(ctx, kwic, inputs);
    if (!kwic_taken.empty()) return "The concordance file " + kwic + " is " + kwic_taken;
  }
  if (!ctx.settings.save_tables) return {};
  for (const std::string& table : tables_files(result, ctx.settings)) {
    const std::string table_taken = taken_by(ctx, table, inputs);
    if (!table_taken.empty()) return "The tables file " + table + " is " + table_taken;
  }
  return {};
}

}  // namespace brixtel
