/*
 * Runs the closing phases of a report over one shared RunContext: the loading phases fill the
 * counters and the store, and the writing phases turn them into text in ctx.OUTFILE. Order
 * matters, because an optional sort renumbers the records, the range tables print what a tally
 * pass has just gathered, and the store's access figures are read after the phases that raise
 * them. A requested stop leaves by exception from the checks between phases, before the file is
 * closed.
 */
#include "report/ReportWriter.h"

#include <string>
#include <vector>

#include "core/Clock.h"
#include "baselists/LoadBaseLists.h"
#include "baselists/UpdateBaseLists.h"
#include "io/Text.h"
#include "report/ReportFormats.h"
#include "report/Sorting.h"
#include "report/TypeFamilyLists.h"

namespace brixtel {

namespace {

const std::string kRule(40, '-');

// The lists whose tables are written: lists 1 to 3 by their switches, whatever
// the number of lists in use, then lists 4 to G_BASEWRDMAX.
template <typename Visit>
void for_each_table_list(const RunContext& ctx, Visit visit) {
  for (int32_t N = 1; N <= 3; ++N)
    if (list_active(ctx.state.FLAGS, N)) visit(N);
  for (int32_t N = 4; N <= ctx.G_BASEWRDMAX; ++N) visit(N);
}

// The lists in use: 1 to G_BASEWRDMAX, lists 1 to 3 by their switches.
template <typename Visit>
void for_each_active_list(const RunContext& ctx, Visit visit) {
  for (int32_t N = 1; N <= ctx.G_BASEWRDMAX; ++N)
    if (list_active(ctx.state.FLAGS, N)) visit(N);
}

void write_run_totals(RunContext& ctx) {
  ctx.OUTFILE->end_line();
  ctx.log.WRITE_MSG(kRule, "", 0);
  ctx.log.WRITE_MSG("\tNumber of lines: " + format_grouped(ctx.state.WHOLE_LINES), "", 0);
  ctx.log.WRITE_MSG("\tNumber of words: " + format_grouped(ctx.state.WHOLE_WORDS), "", 0);
  ctx.log.WRITE_MSG("\tNumber of collocations: " + format_grouped(ctx.state.WHOLE_COLLOS), "", 0);
  ctx.log.WRITE_MSG(kRule, "", 0);
}

// Appends the blank record and sorts the whole store in the chosen numeric
// order. The trees no longer describe the store afterwards.
void sort_store(RunContext& ctx) {
  // The trees link records by node number, and the sort puts other records under those numbers.
  // After it, lists can be taken only in node-number order, as DUMP_SORT_TREE does.
  NodeStore& store = ctx.store;
  ++store.SIZEOFTREE;
  store.WRITE_NODE(store.SIZEOFTREE, store.DUMMY_NODE);
  const int32_t files = ctx.state.G_FILENUM;
  // Frequency wins when both switches are set. Either order settles equal keys by text.
  const COMPARE_TYPE order =
      ctx.settings.sortbyfreq ? COMPARE_TYPE(COMPARE_BY_FREQ)
                              : COMPARE_TYPE([files, &store](const ItemRecord& NODE1, const ItemRecord& NODE2) {
                                  return COMPARE_BY_RANGE(NODE1, NODE2, files, store.COUNTS);
                                });
  // The sort of a large store takes a while: a stop is looked at every few
  // thousand comparisons. The store is scratch, so a sort left half-way harms nothing.
  uint32_t compared = 0;
  const COMPARE_TYPE compare = [&](const ItemRecord& NODE1, const ItemRecord& NODE2) {
    // The unsigned counter may wrap: 2^32 is a multiple of 4096, so the checks stay evenly spaced.
    if (++compared % 4096 == 0) ctx.stop.check(RunPhase::kSort);
    return order(NODE1, NODE2);
  };
  SORT_BY_NUMBER(store, compare, 1, store.SIZEOFTREE);
}

// A count and its percentage of MAJOR: 25 of 200 gives "      25/12.50". A MAJOR of 0 gives "
// 0.00", so an empty list needs no case of its own.
void write_share(TextWriter& out, int64_t MINOR, int64_t MAJOR) {
  out.write(pad_left(MINOR, 8) + "/" + percent_text(MINOR, MAJOR));
}

void write_coverage(RunContext& ctx) {
  TextWriter& out = *ctx.OUTFILE;
  COUNTERS_REC& c = ctx.state.COUNTERS;
  out.end_line();
  out.end_line();
  out.write_line("COLLOCATION LIST" + std::string(16, ' ') + "TOKENS/%" + std::string(13, ' ') + "TYPES/%" +
                 std::string(13, ' ') + "FAMILIES/%");
  out.end_line();

  // Cleared first, as the loop below only adds. Both totals must be complete before the first row,
  // since each row divides by them: lists with 30 and 10 types found make 40, and shares of 75.00
  // and 25.00. Lists switched off are left out of the sums as well as the rows.
  c.TYPE_TOTAL = 0;
  c.FAMILY_TOTAL = 0;
  for_each_active_list(ctx, [&](int32_t I) {
    c.TYPE_TOTAL += c.BASE_TYPE_FOUND[I];
    c.FAMILY_TOTAL += c.BASE_FAM_FOUND[I];
  });
  const std::string gap(8, ' ');
  for_each_active_list(ctx, [&](int32_t I) {
    out.write(coverage_label(I));
    write_share(out, c.BASE_TOKEN_TOTAL[I], c.TOTAL_COUNT);
    out.write(gap);
    write_share(out, c.BASE_TYPE_FOUND[I], c.TYPE_TOTAL);
    out.write(gap);
    write_share(out, c.BASE_FAM_FOUND[I], c.FAMILY_TOTAL);
    out.end_line();
  });

  out.end_line();
  const std::string wide_gap(13, ' ');
  out.write_line("Total" + std::string(18, ' ') + pad_left(c.TOTAL_COUNT, 8) + wide_gap + pad_left(c.TYPE_TOTAL, 8) +
                 wide_gap + pad_left(c.FAMILY_TOTAL, 8));
  out.end_line();
  out.end_line();
  out.end_line();
}

void write_list_sizes(RunContext& ctx) {
  const COUNTERS_REC& c = ctx.state.COUNTERS;
  ctx.log.WRITE_MSG("", "", 0);
  for_each_active_list(ctx, [&](int32_t I) {
    const std::string list = "Number of Basecollo" + std::to_string(I) + ".txt";
    // A family counts as a type too: 100 type entries and 40 families are reported as 140 types
    // and 40 families.
    const int64_t types = c.BASE_TYPE_INPUT[I] + c.BASE_FAM_INPUT[I];
    ctx.log.WRITE_MSG(list + " types: " + std::to_string(types) + "  " + list + " families: " +
                          std::to_string(c.BASE_FAM_INPUT[I]),
                      "", 0);
  });
  ctx.OUTFILE->end_line();
}

// The tables of ranges count the items the lists section will show.
void tally_ranges(RunContext& ctx) {
  // TALLY_RANGES adds to the two range arrays without clearing them, so they must be zero when a
  // report starts.
  const FLAGS_REC& flags = ctx.state.FLAGS;
  if (!flags.BASELISTS) return;
  std::vector<bool> tabled(static_cast<size_t>(ctx.G_BASEWRDMAX) + 1, false);
  for_each_table_list(ctx, [&](int32_t N) { tabled[static_cast<size_t>(N)] = true; });
  TALLY_RANGES(ctx, [&](int32_t WHICH_BASE) {
    const bool family = WHICH_BASE >= OFFSET;
    // Family list N is coded as N * OFFSET. A number above OFFSET that is not a multiple of it
    // belongs to no table.
    if (family && (!flags.FAMILY_LIST || WHICH_BASE % OFFSET != 0)) return false;
    const int32_t N = family ? WHICH_BASE / OFFSET : WHICH_BASE;
    // The bounds are tested before the lookup, so a number outside the lists in use never indexes
    // tabled.
    return N >= 1 && N <= ctx.G_BASEWRDMAX && tabled[static_cast<size_t>(N)];
  });
}

// The lists section, written straight into the result after the tables of ranges.
void write_lists_section(RunContext& ctx) {
  const FLAGS_REC& flags = ctx.state.FLAGS;
  if (!flags.BASELISTS) return;
  TextWriter& out = *ctx.OUTFILE;
  for_each_table_list(ctx, [&](int32_t N) {
    out.write_line(type_list_title(N));
    WRITE_LIST_TYPES(ctx, N);
  });
  if (!flags.FAMILY_LIST) return;
  out.end_line();
  out.write_line("LIST OF FAMILY GROUPS");
  out.end_line();
  for_each_table_list(ctx, [&](int32_t N) {
    out.write(family_list_title(N));
    WRITE_LIST_FAMILIES(ctx, N * OFFSET);
  });
}

void write_range_table(TextWriter& out, const RANGE_ARRAY_TYPE& tally, int32_t files) {
  // The index is the number of input files and the value how many items occur in that many:
  // tally[3] = 12 prints "    12", a tab, then "Collocations appear in  3 input files". Zero rows
  // are skipped.
  for (int32_t I = 1; I <= files; ++I)
    if (tally[I] != 0)
      out.write_line(pad_left(tally[I], 6) + "\tCollocations appear in " + pad_left(I, 2) + " input files");
}

void write_range_tables(RunContext& ctx) {
  TextWriter& out = *ctx.OUTFILE;
  // Both headings are written even when tally_ranges returned early.
  out.write_line("Table of Ranges: Types");
  out.end_line();
  write_range_table(out, ctx.state.TYPE_RANGE_ARRAY, ctx.state.G_FILENUM);
  out.end_line();
  out.write_line("Table of Ranges: Families");
  out.end_line();
  write_range_table(out, ctx.state.FAM_RANGE_ARRAY, ctx.state.G_FILENUM);
  out.end_line();
  out.end_line();
}

void write_time_and_statistics(RunContext& ctx) {
  TextWriter& out = *ctx.OUTFILE;
  const NodeStore& store = ctx.store;
  // FINISH_TIME holds a duration, not a time of day. A run from 86390 to 10 seconds after midnight
  // took 10 - 86390 + 86400 = 20 seconds.
  ctx.state.FINISH_TIME = elapsed_seconds(ctx.state.START_TIME, GETSECONDS());
  out.end_line();
  std::string G_MSG = "Process Time: ";
  REPORT_TIME(ctx.state.FINISH_TIME, G_MSG);
  ctx.log.WRITE_MSG(G_MSG, "", 0);
  out.end_line();

  const auto statistic = [&out](std::string_view label, int64_t value) {
    out.write_line(STRPAD(label, 38) + pad_left(value, 12));
  };
  // These figures include the accesses of the sort and of the list tables, so changing how those
  // phases read the store changes the result file.
  statistic("Number of cache nodes read: ", store.RCACHE_NODES);
  statistic("Number of cache nodes written: ", store.WCACHE_NODES);
  statistic("Number of disk nodes read: ", store.READ_NODES);
  statistic("Number of disk nodes written: ", store.WRITE_NODES);
  // FINISH_TIME is at least 1, so the division is defined. The fraction is dropped: 1500 nodes in
  // 7 seconds give 214.
  statistic("Number of disk nodes per second, ",
            (store.READ_NODES + store.WRITE_NODES) / ctx.state.FINISH_TIME);
}

}  // namespace

void WRITE_REPORT(RunContext& ctx, const std::function<void()>& lists_loaded,
                  const std::function<void()>& before_close) {
  const FLAGS_REC& flags = ctx.state.FLAGS;
  // In batch mode each file gets its own report, so the totals of the whole run are left out.
  if (!ctx.settings.BatchFiles) write_run_totals(ctx);
  ctx.stop.check();
  if (flags.BASELISTS) READBASELISTS(ctx);
  ctx.stop.check();
  // Called even when no lists are used. The test is needed because calling an empty std::function
  // throws.
  if (lists_loaded) lists_loaded();
  // The updated lists wait in ctx.list_updates until the result file is
  // complete, so a stop from here on changes no list either.
  if (flags.UPDATE_BASE) UPDATEBASELISTS(ctx);
  if (ctx.settings.sortbyfreq || ctx.settings.sortbyrange) sort_store(ctx);
  ctx.stop.check();
  write_coverage(ctx);
  write_list_sizes(ctx);
  // The range tables stand ahead of the lists in the file, so their counts need a pass of their
  // own before any list is written.
  tally_ranges(ctx);
  ctx.stop.check();
  write_range_tables(ctx);
  write_lists_section(ctx);
  ctx.stop.check();
  write_time_and_statistics(ctx);
  ctx.log.WRITE_MSG("", "", 1);
  ctx.log.WRITE_MSG("...Finished", "", 0);
  if (before_close) before_close();
  ctx.OUTFILE->close();
  // From here ctx.OUTFILE is null; another report needs a newly opened file.
  ctx.OUTFILE.reset();
  ctx.store.release_cache();
}

}  // namespace brixtel
