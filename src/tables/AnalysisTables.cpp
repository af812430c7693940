/*
 * Turns a run's figures into five tables: summary, types, families, listed items not found, and
 * files. Each table carries a header, a row count and a function that writes row i to a RowSink
 * cell by cell, so a row is worked out only when asked for. The cells must be written in the order
 * of the header, so a column added to one needs its place in the other. The summary owns its rows;
 * the other row functions refer to the run's figures, and the files table also to the coverage,
 * which must therefore outlive the tables.
 */
#include "tables/AnalysisTables.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "figures/Measures.h"
#include "io/PathText.h"

namespace brixtel {

namespace {

constexpr int kPercentPlaces = 2;
constexpr int kPerMillionPlaces = 2;
constexpr int kDispersionPlaces = 4;

// Head is tested first, so an item that is both a head and a form is given as "head".
const char* role(bool is_head, bool is_form = false) { return is_head ? "head" : is_form ? "form" : "member"; }

std::string leaf(const std::string& path) { return path_text(fs_path(path).filename()); }

// What the type and family rows share: frequency and dispersion over the files.
class Spread {
 public:
  // The words are kept in the order of figures.files; position k of a counts vector must therefore
  // mean the same file as position k here.
  explicit Spread(const RunFigures& figures) : words_(corpus_words(figures)) {
    for (const FileFigures& file : figures.files) file_words_.push_back(file.words);
  }

  // The number of files in which the item occurs at all: counts of 3, 0 and 5 give a range of 2.
  int64_t range(const std::vector<int64_t>& counts) const {
    int64_t files = 0;
    for (const int64_t count : counts) files += count > 0 ? 1 : 0;
    return files;
  }
  double per_million_of(int64_t frequency) const { return per_million(frequency, words_); }
  // The base is the number of files in the run, not the number of counts: a range of 2 in a run of
  // four files is half of them, even if the counts cover fewer files.
  double range_percent(const std::vector<int64_t>& counts) const {
    return percent_of(range(counts), static_cast<int64_t>(file_words_.size()));
  }
  double dp(const std::vector<int64_t>& counts) const { return dp_normalised(counts, words_of(counts)); }
  double d(const std::vector<int64_t>& counts) const { return juilland_d(counts, words_of(counts)); }

 private:
  // The running words of the files the counts cover (batch runs count one file).
  std::span<const int64_t> words_of(const std::vector<int64_t>& counts) const {
    // REQUIRES: no more counts than files, as first() must not reach past the end of the span. The
    // cut gives both measures two sequences of equal length.
    return std::span<const int64_t>(file_words_).first(counts.size());
  }

  int64_t words_;
  std::vector<int64_t> file_words_;
};

void add_file_columns(Table& table, const RunFigures& figures) {
  // Called after the fixed columns are in the header, because the rows write their per-file counts
  // last. Only the file name is shown, so files of the same name in different folders get the same
  // heading.
  for (const FileFigures& file : figures.files) table.header.push_back(leaf(file.path));
  table.file_columns = figures.files.size();
}

void write_counts(RowSink& sink, const std::vector<int64_t>& counts) {
  if (!sink.takes_file_columns()) return;
  for (const int64_t count : counts) sink.whole(count);
}

// The end a type's or family's row shares: DP, Juilland's D (column
// d_column, computed only when the sink takes it), the per-file counts.
void end_dispersed_row(RowSink& sink, const Spread& spread, const std::vector<int64_t>& counts, size_t d_column) {
  sink.decimal(spread.dp(counts), kDispersionPlaces);
  // A 0.0 is still sent when the column is not taken, so that the cells after it keep their
  // places.
  sink.decimal(sink.takes(d_column) ? spread.d(counts) : 0.0, kDispersionPlaces);
  write_counts(sink, counts);
  sink.end_row();
}

// A row of the summary: one list, or all of them.
struct SummaryRow {
  int32_t list = 0;  // 0: all lists
  int64_t tokens = 0, covered = 0, cumulative = 0, types = 0, types_listed = 0, families = 0, families_listed = 0;
};

// Adds up the lists in the order of coverage, which therefore decides the cumulative column. The
// counters are indexed by list number, not by position in coverage.
Table summary_table(const RunContext& ctx, const std::vector<ListCoverage>& coverage) {
  const COUNTERS_REC& c = ctx.state.COUNTERS;
  std::vector<SummaryRow> rows;
  SummaryRow all;
  for (const ListCoverage& list : coverage) {
    const int32_t N = list.list;
    // A family's head is a type of the list as well as its members.
    const int64_t in_list = int64_t{c.BASE_TYPE_INPUT[N]} + c.BASE_FAM_INPUT[N];
    all.tokens += list.tokens;
    all.covered += list.covered;
    all.types += c.BASE_TYPE_FOUND[N];
    all.types_listed += in_list;
    all.families += c.BASE_FAM_FOUND[N];
    all.families_listed += c.BASE_FAM_INPUT[N];
    // all.covered already includes this list, so it serves as the running total: lists covering
    // 600 and 200 words get 600 and 800, and the closing row gets 800 as well.
    rows.push_back(SummaryRow{N, list.tokens, list.covered, all.covered, c.BASE_TYPE_FOUND[N], in_list,
                              c.BASE_FAM_FOUND[N], c.BASE_FAM_INPUT[N]});
  }
  all.cumulative = all.covered;
  rows.push_back(all);
  const int64_t words = corpus_words(ctx.figures);
  // Taken before rows is moved into the row function, after which its size can no longer be relied
  // on.
  const size_t count = rows.size();
  return Table{kTableNames[0],
               {"list", "running_words", "tokens_found", "words_covered", "words_covered_pct", "cumulative_pct",
                "types_found", "types_in_list", "types_found_pct", "families_found", "families_in_list",
                "families_found_pct"},
               count,
               0,
               [rows = std::move(rows), words](size_t i, RowSink& sink) {
                 const SummaryRow& row = rows[i];
                 // List number 0 marks the closing row, so a list numbered 0 would also be printed
                 // as "all".
                 row.list == 0 ? sink.text("all") : sink.whole(row.list);
                 sink.whole(words);
                 sink.whole(row.tokens);
                 sink.whole(row.covered);
                 sink.decimal(percent_of(row.covered, words), kPercentPlaces);
                 sink.decimal(percent_of(row.cumulative, words), kPercentPlaces);
                 sink.whole(row.types);
                 sink.whole(row.types_listed);
                 sink.decimal(percent_of(row.types, row.types_listed), kPercentPlaces);
                 sink.whole(row.families);
                 sink.whole(row.families_listed);
                 sink.decimal(percent_of(row.families, row.families_listed), kPercentPlaces);
                 sink.end_row();
               }};
}

// The place of `field` in the table's header. REQUIRES: it is there.
size_t column_of(const Table& table, std::string_view field) {
  // An absent field would give the header's size, one past the last column, without an error.
  return static_cast<size_t>(std::find(table.header.begin(), table.header.end(), field) - table.header.begin());
}

// With forms, a column after the role names the entry a form is a form of.
Table types_table(const RunFigures& figures, std::shared_ptr<const Spread> spread, bool forms) {
  // The row function is left empty at first because it needs a column's place in the finished
  // header.
  Table table{kTableNames[1],
              {"list", "head", "type", "role", "frequency", "per_million", "range", "range_pct", "dp", "juilland_d"},
              figures.types.size(),
              0,
              {}};
  // Position 4 is just after list, head, type and role; the row function writes its matching cell
  // in the same place under the same condition.
  if (forms) table.header.insert(table.header.begin() + 4, "form_of");
  // d_column is worked out here, after the insertion: juilland_d stands at 9 without the form
  // column and at 10 with it. Taken earlier, it would point at dp when forms are shown. The file
  // columns come later and do not shift it.
  table.write_row = [&figures, spread, forms, d_column = column_of(table, "juilland_d")](size_t i, RowSink& sink) {
    const TypeFigures& type = figures.types[i];
    // Fetched once per row and shared by the range, its percentage, the dispersion measures and
    // the per-file cells.
    const std::vector<int64_t> counts = type.counts.all();
    sink.whole(type.list);
    sink.text(type.head);
    sink.text(type.text);
    // A type with a non-empty form_of counts as a form, whether or not the form_of column is
    // shown.
    sink.text(role(type.is_head, !type.form_of.empty()));
    if (forms) sink.text(type.form_of);
    sink.whole(type.frequency);
    sink.decimal(spread->per_million_of(type.frequency), kPerMillionPlaces);
    sink.whole(spread->range(counts));
    sink.decimal(spread->range_percent(counts), kPercentPlaces);
    end_dispersed_row(sink, *spread, counts, d_column);
  };
  add_file_columns(table, figures);
  return table;
}

// The texts of a family's members that occurred, joined by "; ", and their number.
std::pair<std::string, int64_t> members_of(const RunFigures& figures, const FamilyFigures& family) {
  // Walks the family's types and leaves out the head, so a family found only through its head
  // gives an empty text and 0.
  std::string joined;
  int64_t members = 0;
  for (const TypeFigures& type : figures.types_of(family)) {
    if (type.is_head) continue;
    // The count is tested before it is raised, so the separator goes before each member but the
    // first: two members give "a; b" and 2.
    if (members++ > 0) joined += "; ";
    joined += type.text;
  }
  return {joined, members};
}

Table families_table(const RunFigures& figures, std::shared_ptr<const Spread> spread) {
  Table table{kTableNames[2],
              {"list", "head", "family_frequency", "head_frequency", "members_found", "members", "range",
               "per_million", "dp", "juilland_d"},
              figures.families.size(),
              0,
              {}};
  table.write_row = [&figures, spread, d_column = column_of(table, "juilland_d")](size_t i, RowSink& sink) {
    const FamilyFigures& family = figures.families[i];
    const std::vector<int64_t> counts = family.counts.all();
    sink.whole(family.list);
    sink.text(family.head);
    sink.whole(family.family_frequency);
    sink.whole(family.head_frequency);
    // Both values come from one pass over the family, though the number is written before the
    // texts.
    const auto [members, found] = members_of(figures, family);
    sink.whole(found);
    sink.text(members);
    sink.whole(spread->range(counts));
    // Based on the whole family's frequency, not on that of its head alone.
    sink.decimal(spread->per_million_of(family.family_frequency), kPerMillionPlaces);
    end_dispersed_row(sink, *spread, counts, d_column);
  };
  add_file_columns(table, figures);
  return table;
}

Table not_found_table(const RunFigures& figures) {
  return Table{kTableNames[3],
               {"list", "head", "type", "role"},
               figures.not_found.size(),
               0,
               [&figures](size_t i, RowSink& sink) {
                 const ListedItem& item = figures.not_found[i];
                 sink.whole(item.list);
                 sink.text(item.head);
                 sink.text(item.text);
                 // The form flag keeps its default, so a row here is either "head" or "member".
                 sink.text(role(item.is_head));
                 sink.end_row();
               }};
}

Table files_table(const RunFigures& figures, const std::vector<ListCoverage>& coverage) {
  Table table{kTableNames[4],
              {"name", "path", "lines", "words", "collocations"},
              figures.files.size(),
              0,
              [&figures, &coverage](size_t i, RowSink& sink) {
                const FileFigures& file = figures.files[i];
                sink.text(leaf(file.path));
                sink.text(file.path);
                sink.whole(file.lines);
                sink.whole(file.words);
                sink.whole(file.collocations);
                // One cell per list, in the order in which the loop below adds the headings.
                // covered_by_file is read at the file's position in figures.files, so it needs an
                // entry for each file.
                for (const ListCoverage& list : coverage)
                  sink.decimal(percent_of(list.covered_by_file[i], file.words), kPercentPlaces);
                sink.end_row();
              }};
  for (const ListCoverage& list : coverage) table.header.push_back("list_" + std::to_string(list.list) + "_pct");
  return table;
}

}  // namespace

std::vector<Table> analysis_tables(const RunContext& ctx, const std::vector<ListCoverage>& coverage) {
  // Shared by the type and family row functions, which keep it alive after this function returns.
  const auto spread = std::make_shared<const Spread>(ctx.figures);
  std::vector<Table> tables;
  tables.push_back(summary_table(ctx, coverage));
  // The form_of column appears only when the run has forms, so the places of the later columns
  // differ between runs.
  tables.push_back(types_table(ctx.figures, spread, ctx.forms != nullptr));
  tables.push_back(families_table(ctx.figures, spread));
  tables.push_back(not_found_table(ctx.figures));
  tables.push_back(files_table(ctx.figures, coverage));
  return tables;
}

}  // namespace brixtel
