#include "baselists/UpdateBaseLists.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "baselists/ColloHeader.h"
#include "baselists/ListLines.h"
#include "io/FileNames.h"
#include "io/IoError.h"

namespace brixtel {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_blank_byte(char c) { return static_cast<unsigned char>(c) <= 32; }

// The text an updated line keeps: from where the collocation text begins to
// the end of the line, without trailing blanks and without a count (digits,
// a sign before them allowed) written after a blank. Where the classes end
// the collocation text early (a letter outside them, a NUL), the rest of the
// text stays, so nothing is lost. `line` is read lower-cased; the text is
// taken from `written`, the line as the user wrote it, where the two agree
// around it (lower-casing and the normal form leave the indentation and the
// count as they are); else from `line`.
std::string kept_text(const std::string& line, const std::string& written, const G_VALID_CHARS_TYPE& G_VALID_CHARS) {
  size_t begin = 0;
  while (begin < line.size() && G_VALID_CHARS[line[begin]] < 2) ++begin;
  size_t end = line.size();
  while (end > begin && is_blank_byte(line[end - 1])) --end;
  size_t digits = end;
  while (digits > begin && is_digit(line[digits - 1])) --digits;
  if (digits < end && digits > begin && (line[digits - 1] == '-' || line[digits - 1] == '+')) --digits;
  if (digits < end && digits > begin && is_blank_byte(line[digits - 1])) {
    end = digits;
    while (end > begin && is_blank_byte(line[end - 1])) --end;
  }
  const size_t tail = line.size() - end;
  if (written.size() >= begin + tail && written.compare(0, begin, line, 0, begin) == 0 &&
      written.compare(written.size() - tail, tail, line, end, tail) == 0)
    return written.substr(begin, written.size() - tail - begin);
  return line.substr(begin, end - begin);
}

// A comment as loading sees it: after TAB pairs are merged and a family
// total is taken off.
bool read_as_comment(const std::string& line) {
  if (is_comment(line)) return true;
  std::string seen = line;
  merge_tab_pairs(seen);
  take_family_total(seen);
  return is_comment(seen);
}

// The family total off a line as loading takes it: loading merges TAB pairs
// first, so a pair right after the digits is one separator, and the line
// stays a head.
int64_t take_loaded_total(std::string& line, bool& too_large) {
  const size_t digits = leading_digits(line).size();
  if (digits > 0 && line.compare(digits, 2, "\t\t") == 0) line.erase(digits, 1);
  return take_family_total(line, &too_large);
}

}  // namespace

void UPDATEBASELISTS(RunContext& ctx) {
  ctx.state.FLAGS.ABORT = false;
  ctx.list_updates.discard();
  for (int32_t N = 1; N <= ctx.G_BASEWRDMAX; ++N) {
    if (!list_active(ctx.state.FLAGS, N)) continue;
    const std::string name = base_list_name(ctx.G_ROOT, N);
    ctx.log.WRITE_MSG(" Updating: " + name, "", 0);
    const std::string list_file = resolve_name(name);
    std::vector<int32_t> numbers;
    std::vector<std::string> written;
    const std::vector<std::string> lines =
        read_list_lines(list_file, ctx.G_VALID_CHARS, ctx.settings.text, &numbers, &written);
    UPDATE_BASE_WRDS(ctx, lines, written, ctx.list_updates.add(list_file).out(), &numbers);
  }
}

void commit_list_updates(RunContext& ctx) {
  if (ctx.list_updates.empty()) return;
  try {
    ctx.list_updates.commit(ctx.settings.keep_backups);
  } catch (const IoError& e) {
    ctx.log.WRITE_MSG(std::string("Couldn't update the lists: ") + e.what(), "ERROR", 0);
    throw;
  }
}

void UPDATE_BASE_WRDS(RunContext& ctx, const std::vector<std::string>& lines, const std::vector<std::string>& written,
                      TextWriter& UPDATE_TABLE, const std::vector<int32_t>* numbers) {
  ctx.trees.DEPTH = 0;
  const bool zero = ctx.state.FLAGS.ZERO_BASE;
  PhaseLooks looks(ctx.stop, RunPhase::kLists);
  for (size_t i = 0; i < lines.size(); ++i) {
    looks.step();
    std::string line = lines[i];
    if (read_as_comment(line)) {
      UPDATE_TABLE.write_line(written[i]);
      continue;
    }
    const int32_t number = numbers != nullptr && i < numbers->size() ? (*numbers)[i] : static_cast<int32_t>(i + 1);
    const std::string total_digits = leading_digits(line);
    bool total_too_large = false;
    const int64_t stored_total = take_loaded_total(line, total_too_large);
    std::string as_written = written[i];
    bool written_too_large = false;  // as the line read: its digits are the same
    take_loaded_total(as_written, written_too_large);
    int64_t stored_count = 0;
    bool count_too_large = false;
    bool member = false;
    std::string key;
    const auto length = static_cast<int32_t>(line.size());
    if (!line.empty() && GOT_BASE_WRD(line, key, stored_count, member, number, 1, length, ctx.G_VALID_CHARS, ctx.log,
                                      &count_too_large))
      strip_trailing_count(key);
    else
      key.clear();
    const std::string text = key.empty() ? std::string() : kept_text(line, as_written, ctx.G_VALID_CHARS);
    if (total_too_large) report_too_large(ctx.log, "The family total", number, total_digits);
    // A line without a collocation text, or with a number too large to
    // add to, is kept as it was written.
    if (text.empty() || (!member && total_too_large) || count_too_large) {
      UPDATE_TABLE.write_line(written[i]);
      continue;
    }

    // Counts are found under the text the entry's hits were counted under.
    key = ctx.G_BASETREE.counted_as(line, key);
    const bool filed = has_tree(key);
    if (member) {
      const int64_t found = filed ? ctx.trees.FIND_WORD(ctx.trees.TYPE_TREE_ARRAY[key[0]], key) : 0;
      const int64_t count = zero ? found : capped_count_sum(stored_count, found);
      UPDATE_TABLE.write_line("\t\t" + text + " " + std::to_string(count));
    } else {
      const int32_t root = filed ? ctx.trees.FAM_TREE_ARRAY[key[0]] : -1;
      const int64_t found_total = filed ? ctx.trees.FIND_FAM_WORD(root, key) : 0;
      const int64_t found_head = filed ? ctx.trees.FIND_FAM_COLLO(root, key) : 0;
      const int64_t total = zero ? found_total : capped_count_sum(stored_total, found_total);
      const int64_t count = zero ? found_head : capped_count_sum(stored_count, found_head);
      UPDATE_TABLE.write_line(std::to_string(total) + "\t" + text + " " + std::to_string(count));
    }
  }
}

}  // namespace brixtel
