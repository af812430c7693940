#include "baselists/UpdateBaseLists.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>
#include <system_error>
#include <vector>

#include "baselists/ColloHeader.h"
#include "baselists/ListLines.h"
#include "io/FileNames.h"
#include "io/IoError.h"

namespace brixtel {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A count written after a space stays in the collocation text: the digits at
// its end go, with the one space in front of them. (A last word that is a
// number is lost with it.)
void cut_trailing_count(std::string& text) {
  if (text.empty() || !is_digit(text.back())) return;
  while (!text.empty() && is_digit(text.back())) text.pop_back();
  if (!text.empty() && text.back() == SPACE) text.pop_back();
}

// Counts are written as 32-bit numbers; a sum above the largest is capped.
int64_t capped_sum(int32_t stored, int32_t found) {
  return std::min<int64_t>(int64_t{stored} + found, std::numeric_limits<int32_t>::max());
}

// The list file with ".tmp" in place of its extension, in the case it was found.
std::string temp_name_of(const std::string& list_file) {
  return list_file.substr(0, list_file.size() - EXTENSION.size()) + ".tmp";
}

}  // namespace

void UPDATEBASELISTS(RunContext& ctx) {
  ctx.state.FLAGS.ABORT = false;
  for (int32_t N = 1; N <= ctx.G_BASEWRDMAX; ++N) {
    if (!list_active(ctx.state.FLAGS, N)) continue;
    const std::string name = base_list_name(ctx.G_ROOT, N);
    ctx.log.WRITE_MSG(" Updating: " + name, "", 0);
    const std::string list_file = resolve_name(name);
    const std::string temp_file = temp_name_of(list_file);
    {
      const std::vector<std::string> lines = read_list_lines(list_file, ctx.G_VALID_CHARS, ctx.settings.text);
      TextWriter UPDATE_TABLE(temp_file, TextWriter::Mode::kCreate);
      try {
        UPDATE_BASE_WRDS(ctx, lines, UPDATE_TABLE);
        UPDATE_TABLE.close();
      } catch (const IoError&) {
        // A half-written new list is of no use and must not pass for one.
        std::error_code ignored;
        std::filesystem::remove(temp_file, ignored);
        throw;
      }
    }
    // One rename replaces the list by its complete new content, so a failure
    // at any point leaves either the old list or the new one, never neither.
    const std::error_code ec = rename_file(temp_file, list_file);
    if (ec) ctx.log.WRITE_MSG("Couldn't replace " + list_file + ", new content kept in " + temp_file, "ERROR", 0);
  }
}

void UPDATE_BASE_WRDS(RunContext& ctx, const std::vector<std::string>& lines, TextWriter& UPDATE_TABLE) {
  ctx.trees.DEPTH = 0;
  const bool zero = ctx.state.FLAGS.ZERO_BASE;
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string line = lines[i];
    if (line[0] == HASH) {
      UPDATE_TABLE.write_line(line);
      continue;
    }
    const int32_t stored_total = take_family_total(line);
    if (line.empty()) continue;
    int32_t stored_count = 0;
    bool member = false;
    std::string text;
    const auto length = static_cast<int32_t>(line.size());
    if (!GOT_BASE_WRD(line, text, stored_count, member, static_cast<int32_t>(i + 1), 1, length, ctx.G_VALID_CHARS,
                      ctx.log))
      continue;
    cut_trailing_count(text);
    if (text.empty()) continue;

    const bool filed = has_tree(text);
    if (member) {
      const int32_t found = filed ? ctx.trees.FIND_WORD(ctx.trees.TYPE_TREE_ARRAY[text[0]], text) : 0;
      const int64_t count = zero ? found : capped_sum(stored_count, found);
      UPDATE_TABLE.write_line("\t\t" + text + " " + std::to_string(count));
    } else {
      const int32_t root = filed ? ctx.trees.FAM_TREE_ARRAY[text[0]] : -1;
      const int32_t found_total = filed ? ctx.trees.FIND_FAM_WORD(root, text) : 0;
      const int32_t found_head = filed ? ctx.trees.FIND_FAM_COLLO(root, text) : 0;
      const int64_t total = zero ? found_total : capped_sum(stored_total, found_total);
      const int64_t count = zero ? found_head : capped_sum(stored_count, found_head);
      UPDATE_TABLE.write_line(std::to_string(total) + "\t" + text + " " + std::to_string(count));
    }
  }
}

}  // namespace brixtel
