#include "report/TypeFamilyLists.h"

#include <algorithm>
#include <string>
#include <vector>

#include "report/ReportFormats.h"
#include "report/Sorting.h"
#include "scan/UnicodeForm.h"
#include "store/FileCounts.h"

namespace brixtel {

namespace {

// Text column widths of family lines: alphabetical tables are wider.
constexpr int32_t kFamilySpacingAlpha = 40;

// The per-file columns: file 1 alone in batch mode, where every file is a run
// of its own counted at position 1; else files 1 to G_FILENUM.
int32_t file_columns(const RunContext& ctx) { return ctx.settings.BatchFiles ? 1 : ctx.state.G_FILENUM; }

void write_header_columns(RunContext& ctx) {
  TextWriter& out = *ctx.OUTFILE;
  for (int32_t file = 1; file <= file_columns(ctx); ++file) out.write("\t    F" + std::to_string(file));
  out.end_line();
}

bool is_family_list(int32_t WHICH_BASE) { return WHICH_BASE >= OFFSET; }

// Whether the record is an item of list (or family list) WHICH_BASE that occurred.
bool shown(const ItemRecord& NODE, int32_t WHICH_BASE) {
  if (!VALID_WORD(NODE, WHICH_BASE)) return false;
  return is_family_list(WHICH_BASE) ? NODE.FAM_COUNT > 0 : NODE.FREQ > 0;
}

// One item line into line, replacing it; spacing is the width of the text
// column.
void format_item_line(RunContext& ctx, const ItemRecord& NODE, bool family, int32_t spacing, std::string& line) {
  const int32_t columns = file_columns(ctx);
  const SparseCounts& counts = ctx.store.COUNTS.of(NODE.COUNTS_KEY);
  const int32_t range = files_present(counts, columns);

  line.assign(NODE.WRD());
  if (!ctx.state.FLAGS.WRITE_NUMBERS) return;
  // With Unicode text the column is padded by the width the text shows, so
  // the tables line up in an editor.
  const size_t width = ctx.settings.text.unicode ? display_width(NODE.WRD()) : NODE.length;
  line.append(static_cast<size_t>(std::max<int64_t>(spacing - static_cast<int64_t>(width), 1)), ' ');
  const auto column = [&line](int64_t value) {
    line.push_back('\t');
    append_right_aligned(line, value, 6);
  };
  column(range);
  column(NODE.FREQ);
  if (family) column(NODE.FAM_COUNT);
  // Most cells of a wide table are files without the item: a run of them is
  // one fill of the same cell text.
  static constexpr std::string_view kZeroCell = "\t     0";
  const auto zeros = [&line](int32_t cells) {
    const size_t at = line.size();
    line.resize(at + kZeroCell.size() * static_cast<size_t>(cells));
    for (char* cell = line.data() + at; cell != line.data() + line.size(); cell += kZeroCell.size())
      kZeroCell.copy(cell, kZeroCell.size());
  };
  for_each_file_count(counts, columns, column, zeros);
}

// The in-order walk of one tree: one read per visit, left subtree, the
// record's line, right subtree. The record is viewed in place, so its line is
// made at the visit and kept, one per tree level, until its turn comes.
class TreeWalk {
 public:
  TreeWalk(RunContext& ctx, int32_t WHICH_BASE, bool family)
      : ctx_(ctx), WHICH_BASE_(WHICH_BASE), family_(family), tag_(family ? "writefamlist" : "writetypelist"),
        looks_(ctx.stop, RunPhase::kReport) {}

  void walk(int32_t root, size_t level) {
    if (root == -1) return;
    looks_.step();
    if (lines_.size() <= level) lines_.resize(level + 1);
    const ItemRecord& NODE = ctx_.store.VIEW_NODE(root, tag_);
    const int32_t left = NODE.LEFTPTR;
    const int32_t right = NODE.RIGHTPTR;
    const bool show = shown(NODE, WHICH_BASE_);
    if (show) format_item_line(ctx_, NODE, family_, family_ ? kFamilySpacingAlpha : SPACING, lines_[level]);
    walk(left, level + 1);
    if (show) ctx_.OUTFILE->write_line(lines_[level]);
    walk(right, level + 1);
  }

 private:
  RunContext& ctx_;
  const int32_t WHICH_BASE_;
  const bool family_;
  const char* const tag_;
  std::vector<std::string> lines_;  // by tree level
  PhaseLooks looks_;
};

}  // namespace

void TALLY_RANGES(RunContext& ctx, const std::function<bool(int32_t WHICH_BASE)>& tabled) {
  const int32_t columns = file_columns(ctx);
  ctx.store.for_each_record([&](const ItemRecord& NODE) {
    if (!tabled(NODE.WHICH_BASE) || !shown(NODE, NODE.WHICH_BASE)) return;
    RANGE_ARRAY_TYPE& tally = is_family_list(NODE.WHICH_BASE) ? ctx.state.FAM_RANGE_ARRAY : ctx.state.TYPE_RANGE_ARRAY;
    ++tally[files_present(ctx.store.COUNTS.of(NODE.COUNTS_KEY), columns)];
  });
}

void WRITE_OUT_TYPE_LIST(RunContext& ctx, int32_t WRD_LIST_PTR, int32_t WHICH_BASE) {
  TreeWalk(ctx, WHICH_BASE, false).walk(WRD_LIST_PTR, 0);
}

void WRITE_OUT_FAM_LIST(RunContext& ctx, int32_t WRD_LIST_PTR, int32_t WHICH_BASE) {
  TreeWalk(ctx, WHICH_BASE, true).walk(WRD_LIST_PTR, 0);
}

void DUMP_SORT_TREE(RunContext& ctx, int32_t BASE) {
  const bool family = is_family_list(BASE);
  const int32_t last = ctx.store.SIZEOFTREE;
  std::string line;
  PhaseLooks looks(ctx.stop, RunPhase::kReport);
  for (int32_t n = 1; n <= last; ++n) {
    looks.step();
    const ItemRecord& NODE = ctx.store.VIEW_NODE(n, "dump sort");
    if (NODE.WHICH_BASE != BASE || !shown(NODE, BASE)) continue;
    format_item_line(ctx, NODE, family, SPACING, line);
    ctx.OUTFILE->write_line(line);
  }
}

void WRITE_LIST_TYPES(RunContext& ctx, int32_t WHICH_BASE) {
  TextWriter& out = *ctx.OUTFILE;
  out.end_line();
  out.write("TYPE" + std::string(SPACING - 4, ' ') + "\t RANGE\t  FREQ");
  write_header_columns(ctx);
  if (ctx.settings.sortbyalpha) {
    for (char letter = START_CHR; letter <= FINISH_CHR; ++letter)
      WRITE_OUT_TYPE_LIST(ctx, ctx.trees.TYPE_TREE_ARRAY[letter], WHICH_BASE);
    WRITE_OUT_TYPE_LIST(ctx, ctx.trees.TYPE_TREE_ARRAY.roots[TREE_ARRAY_TYPE::kBeyondAscii], WHICH_BASE);
  } else {
    DUMP_SORT_TREE(ctx, WHICH_BASE);
  }
  out.end_line();
}

void WRITE_LIST_FAMILIES(RunContext& ctx, int32_t WHICH_BASE) {
  TextWriter& out = *ctx.OUTFILE;
  out.write("\t RANGE\tTYFREQ\tFAFREQ");
  write_header_columns(ctx);
  if (ctx.settings.sortbyalpha) {
    for (char letter = START_CHR; letter <= FINISH_CHR; ++letter)
      WRITE_OUT_FAM_LIST(ctx, ctx.trees.FAM_TREE_ARRAY[letter], WHICH_BASE);
    WRITE_OUT_FAM_LIST(ctx, ctx.trees.FAM_TREE_ARRAY.roots[TREE_ARRAY_TYPE::kBeyondAscii], WHICH_BASE);
  } else {
    DUMP_SORT_TREE(ctx, WHICH_BASE);
  }
  out.end_line();
}

}  // namespace brixtel
