#include "report/TypeFamilyLists.h"

#include <algorithm>
#include <string>
#include <vector>

#include "report/ReportFormats.h"
#include "report/Sorting.h"
#include "scan/ScanAhead.h"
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
void format_item_line(const RunContext& ctx, const ItemRecord& NODE, bool family, int32_t spacing,
                      std::string& line) {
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

// The lines of the records (node numbers, viewed already), in order, into
// the result file. Nothing changes the store meanwhile, so runs of them are
// formatted on helper threads into buffers that are written in turn.
void write_item_lines(RunContext& ctx, const std::vector<int32_t>& records, bool family, int32_t spacing) {
  constexpr size_t kRunRecords = 512;
  const size_t runs = (records.size() + kRunRecords - 1) / kRunRecords;
  std::vector<std::string> buffers(runs);
  const RunContext& shared = ctx;
  // Declared after what its jobs use, so that it ends them first.
  ScanAhead formatters(runs > 1 ? ScanAhead::helpers_for(ctx.settings.threads) : 0, 4);
  for (size_t r = 0; r < runs; ++r) {
    formatters.add([&, r] {
      std::string line;
      std::string& buffer = buffers[r];
      const size_t end = std::min(records.size(), (r + 1) * kRunRecords);
      for (size_t i = r * kRunRecords; i < end; ++i) {
        format_item_line(shared, shared.store.held_record(records[i]), family, spacing, line);
        buffer.append(line);
        buffer.append("\r\n");
      }
    });
  }
  for (size_t r = 0; r < runs; ++r) {
    ctx.stop.check(RunPhase::kReport);
    formatters.await(r);
    ctx.OUTFILE->write(buffers[r]);
    std::string().swap(buffers[r]);
  }
}

// The in-order walk of one tree: one read per visit, left subtree, the
// record, right subtree; the records shown are gathered in that order.
class TreeWalk {
 public:
  TreeWalk(RunContext& ctx, int32_t WHICH_BASE, bool family, std::vector<int32_t>& shown_records)
      : ctx_(ctx), WHICH_BASE_(WHICH_BASE), tag_(family ? "writefamlist" : "writetypelist"),
        shown_(shown_records), looks_(ctx.stop, RunPhase::kReport) {}

  void walk(int32_t root) {
    if (root == -1) return;
    looks_.step();
    const ItemRecord& NODE = ctx_.store.VIEW_NODE(root, tag_);
    const int32_t left = NODE.LEFTPTR;
    const bool show = shown(NODE, WHICH_BASE_);
    const int32_t right = NODE.RIGHTPTR;
    walk(left);
    if (show) shown_.push_back(root);
    walk(right);
  }

 private:
  RunContext& ctx_;
  const int32_t WHICH_BASE_;
  const char* const tag_;
  std::vector<int32_t>& shown_;
  PhaseLooks looks_;
};

void write_tree(RunContext& ctx, int32_t WRD_LIST_PTR, int32_t WHICH_BASE, bool family) {
  std::vector<int32_t> records;
  TreeWalk(ctx, WHICH_BASE, family, records).walk(WRD_LIST_PTR);
  write_item_lines(ctx, records, family, family ? kFamilySpacingAlpha : SPACING);
}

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
  write_tree(ctx, WRD_LIST_PTR, WHICH_BASE, false);
}

void WRITE_OUT_FAM_LIST(RunContext& ctx, int32_t WRD_LIST_PTR, int32_t WHICH_BASE) {
  write_tree(ctx, WRD_LIST_PTR, WHICH_BASE, true);
}

void DUMP_SORT_TREE(RunContext& ctx, int32_t BASE) {
  const int32_t last = ctx.store.SIZEOFTREE;
  std::vector<int32_t> records;
  PhaseLooks looks(ctx.stop, RunPhase::kReport);
  for (int32_t n = 1; n <= last; ++n) {
    looks.step();
    const ItemRecord& NODE = ctx.store.VIEW_NODE(n, "dump sort");
    if (NODE.WHICH_BASE == BASE && shown(NODE, BASE)) records.push_back(n);
  }
  write_item_lines(ctx, records, is_family_list(BASE), SPACING);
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
