#include "report/TypeFamilyLists.h"

#include <algorithm>
#include <string>

#include "io/Text.h"
#include "report/Sorting.h"

namespace brixtel {

namespace {

// Text column widths of family lines: alphabetical tables are wider.
constexpr int32_t kFamilySpacingAlpha = 40;

// The per-file columns: file 1 alone in batch mode, where every file is a run
// of its own counted at position 1; else files 1 to G_FILENUM, never beyond
// the MAX_FILES_NUM counts a record holds.
int32_t file_columns(const RunContext& ctx) {
  return ctx.settings.BatchFiles ? 1 : std::min(ctx.state.G_FILENUM, MAX_FILES_NUM);
}

void write_header_columns(RunContext& ctx) {
  TextWriter& out = *ctx.TEMP_FILE;
  for (int32_t file = 1; file <= file_columns(ctx); ++file) out.write("\t    F" + std::to_string(file));
  out.end_line();
}

bool is_family_list(int32_t WHICH_BASE) { return WHICH_BASE >= OFFSET; }

// Whether the record is an item of list (or family list) WHICH_BASE that occurred.
bool shown(const NODE_TYPE& NODE, int32_t WHICH_BASE) {
  if (!VALID_WORD(NODE, WHICH_BASE)) return false;
  return is_family_list(WHICH_BASE) ? NODE.FAM_COUNT > 0 : NODE.FREQ > 0;
}

// One item line; spacing is the width of the text column. Tallies the range.
void write_item_line(RunContext& ctx, const NODE_TYPE& NODE, bool family, int32_t spacing) {
  const int32_t columns = file_columns(ctx);
  const int32_t range = files_present(NODE, columns);
  RANGE_ARRAY_TYPE& tally = family ? ctx.state.FAM_RANGE_ARRAY : ctx.state.TYPE_RANGE_ARRAY;
  ++tally[range];

  std::string line(NODE.WRD.view());
  if (ctx.state.FLAGS.WRITE_NUMBERS) {
    line.append(static_cast<size_t>(std::max<int64_t>(spacing - static_cast<int64_t>(NODE.WRD.size()), 1)), ' ');
    line += "\t" + pad_left(range, 6) + "\t" + pad_left(NODE.FREQ, 6);
    if (family) line += "\t" + pad_left(NODE.FAM_COUNT, 6);
    for (int32_t file = 1; file <= columns; ++file) line += "\t" + pad_left(NODE.COUNTS[file], 6);
  }
  ctx.TEMP_FILE->write_line(line);
}

// In-order walk: one read per visit, left subtree, the record, right subtree.
void walk(RunContext& ctx, int32_t root, int32_t WHICH_BASE, bool family) {
  if (root == -1) return;
  NODE_TYPE NODE;
  ctx.store.READ_NODE(root, NODE, family ? "writefamlist" : "writetypelist");
  walk(ctx, NODE.LEFTPTR, WHICH_BASE, family);
  if (shown(NODE, WHICH_BASE)) write_item_line(ctx, NODE, family, family ? kFamilySpacingAlpha : SPACING);
  walk(ctx, NODE.RIGHTPTR, WHICH_BASE, family);
}

}  // namespace

void WRITE_OUT_TYPE_LIST(RunContext& ctx, int32_t WRD_LIST_PTR, int32_t WHICH_BASE) {
  walk(ctx, WRD_LIST_PTR, WHICH_BASE, false);
}

void WRITE_OUT_FAM_LIST(RunContext& ctx, int32_t WRD_LIST_PTR, int32_t WHICH_BASE) {
  walk(ctx, WRD_LIST_PTR, WHICH_BASE, true);
}

void DUMP_SORT_TREE(RunContext& ctx, int32_t BASE) {
  const bool family = is_family_list(BASE);
  const int32_t last = ctx.store.SIZEOFTREE;
  NODE_TYPE NODE;
  for (int32_t n = 1; n <= last; ++n) {
    ctx.store.READ_NODE(n, NODE, "dump sort");
    if (NODE.WHICH_BASE == BASE && shown(NODE, BASE)) write_item_line(ctx, NODE, family, SPACING);
  }
}

void WRITE_LIST_TYPES(RunContext& ctx, int32_t WHICH_BASE) {
  TextWriter& out = *ctx.TEMP_FILE;
  out.end_line();
  out.write("TYPE" + std::string(SPACING - 4, ' ') + "\t RANGE\t  FREQ");
  write_header_columns(ctx);
  if (ctx.settings.sortbyalpha) {
    for (char letter = START_CHR; letter <= FINISH_CHR; ++letter)
      WRITE_OUT_TYPE_LIST(ctx, ctx.trees.TYPE_TREE_ARRAY[letter], WHICH_BASE);
  } else {
    DUMP_SORT_TREE(ctx, WHICH_BASE);
  }
  out.end_line();
}

void WRITE_LIST_FAMILIES(RunContext& ctx, int32_t WHICH_BASE) {
  TextWriter& out = *ctx.TEMP_FILE;
  out.write("\t RANGE\tTYFREQ\tFAFREQ");
  write_header_columns(ctx);
  if (ctx.settings.sortbyalpha) {
    for (char letter = START_CHR; letter <= FINISH_CHR; ++letter)
      WRITE_OUT_FAM_LIST(ctx, ctx.trees.FAM_TREE_ARRAY[letter], WHICH_BASE);
  } else {
    DUMP_SORT_TREE(ctx, WHICH_BASE);
  }
  out.end_line();
}

}  // namespace brixtel
