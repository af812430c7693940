#include "tables/AnalysisTables.h"

#include <filesystem>
#include <string>

#include "figures/Measures.h"

namespace brixtel {

namespace {

constexpr int kPercentPlaces = 2;
constexpr int kPerMillionPlaces = 2;
constexpr int kDispersionPlaces = 4;

Decimal percent(int64_t part, int64_t whole) { return Decimal{percent_of(part, whole), kPercentPlaces}; }

const char* role(bool is_head) { return is_head ? "head" : "member"; }

std::string leaf(const std::string& path) { return std::filesystem::path(path).filename().string(); }

// What the type and family rows share: frequency and dispersion over the files.
class Spread {
 public:
  explicit Spread(const RunFigures& figures) : words_(corpus_words(figures)) {
    for (const FileFigures& file : figures.files) file_words_.push_back(file.words);
  }

  int64_t range(const std::vector<int64_t>& counts) const {
    int64_t files = 0;
    for (const int64_t count : counts) files += count > 0 ? 1 : 0;
    return files;
  }
  Decimal per_million_of(int64_t frequency) const {
    return Decimal{per_million(frequency, words_), kPerMillionPlaces};
  }
  Decimal range_percent(const std::vector<int64_t>& counts) const {
    return percent(range(counts), static_cast<int64_t>(file_words_.size()));
  }
  Decimal dp(const std::vector<int64_t>& counts) const {
    return Decimal{dp_normalised(counts, words_of(counts)), kDispersionPlaces};
  }
  Decimal d(const std::vector<int64_t>& counts) const {
    return Decimal{juilland_d(counts, words_of(counts)), kDispersionPlaces};
  }

 private:
  // The running words of the files the counts cover (batch runs count one file).
  std::vector<int64_t> words_of(const std::vector<int64_t>& counts) const {
    return std::vector<int64_t>(file_words_.begin(),
                                file_words_.begin() + static_cast<std::ptrdiff_t>(counts.size()));
  }

  int64_t words_;
  std::vector<int64_t> file_words_;
};

void add_file_columns(Table& table, const RunFigures& figures) {
  for (const FileFigures& file : figures.files) table.header.push_back(leaf(file.path));
}

void add_counts(std::vector<Cell>& row, const std::vector<int64_t>& counts) {
  for (const int64_t count : counts) row.emplace_back(count);
}

Table summary_table(const RunContext& ctx, const std::vector<ListCoverage>& coverage) {
  const COUNTERS_REC& c = ctx.state.COUNTERS;
  const int64_t words = corpus_words(ctx.figures);
  Table table{kTableNames[0],
              {"list", "running_words", "tokens_found", "words_covered", "words_covered_pct", "cumulative_pct",
               "types_found", "types_in_list", "types_found_pct", "families_found", "families_in_list",
               "families_found_pct"},
              {}};
  int64_t tokens = 0, covered = 0, types = 0, listed = 0, families = 0, families_listed = 0;
  const auto add_row = [&](Cell list, int64_t list_tokens, int64_t list_covered, int64_t found, int64_t in_list,
                           int64_t fams, int64_t fams_in_list) {
    table.rows.push_back({std::move(list), words, list_tokens, list_covered, percent(list_covered, words),
                          percent(covered, words), found, in_list, percent(found, in_list), fams, fams_in_list,
                          percent(fams, fams_in_list)});
  };
  for (const ListCoverage& list : coverage) {
    const int32_t N = list.list;
    // A family's head is a type of the list as well as its members.
    const int64_t in_list = int64_t{c.BASE_TYPE_INPUT[N]} + c.BASE_FAM_INPUT[N];
    tokens += list.tokens;
    covered += list.covered;
    types += c.BASE_TYPE_FOUND[N];
    listed += in_list;
    families += c.BASE_FAM_FOUND[N];
    families_listed += c.BASE_FAM_INPUT[N];
    add_row(int64_t{N}, list.tokens, list.covered, c.BASE_TYPE_FOUND[N], in_list, c.BASE_FAM_FOUND[N],
            c.BASE_FAM_INPUT[N]);
  }
  add_row(std::string("all"), tokens, covered, types, listed, families, families_listed);
  return table;
}

Table types_table(const RunFigures& figures, const Spread& spread) {
  Table table{kTableNames[1],
              {"list", "head", "type", "role", "frequency", "per_million", "range", "range_pct", "dp", "juilland_d"},
              {}};
  add_file_columns(table, figures);
  for (const TypeFigures& type : figures.types) {
    std::vector<Cell> row{int64_t{type.list},        type.head,
                          type.text,                 std::string(role(type.is_head)),
                          type.frequency,            spread.per_million_of(type.frequency),
                          spread.range(type.counts), spread.range_percent(type.counts),
                          spread.dp(type.counts),    spread.d(type.counts)};
    add_counts(row, type.counts);
    table.rows.push_back(std::move(row));
  }
  return table;
}

std::string joined(const std::vector<std::string>& texts) {
  std::string out;
  for (const std::string& text : texts) out += (out.empty() ? "" : "; ") + text;
  return out;
}

Table families_table(const RunFigures& figures, const Spread& spread) {
  Table table{kTableNames[2],
              {"list", "head", "family_frequency", "head_frequency", "members_found", "members", "range",
               "per_million", "dp", "juilland_d"},
              {}};
  add_file_columns(table, figures);
  for (const FamilyFigures& family : figures.families) {
    std::vector<Cell> row{int64_t{family.list},
                          family.head,
                          family.family_frequency,
                          family.head_frequency,
                          static_cast<int64_t>(family.members.size()),
                          joined(family.members),
                          spread.range(family.counts),
                          spread.per_million_of(family.family_frequency),
                          spread.dp(family.counts),
                          spread.d(family.counts)};
    add_counts(row, family.counts);
    table.rows.push_back(std::move(row));
  }
  return table;
}

Table not_found_table(const RunFigures& figures) {
  Table table{kTableNames[3], {"list", "head", "type", "role"}, {}};
  for (const ListedItem& item : figures.not_found)
    table.rows.push_back({int64_t{item.list}, item.head, item.text, std::string(role(item.is_head))});
  return table;
}

Table files_table(const RunFigures& figures, const std::vector<ListCoverage>& coverage) {
  Table table{kTableNames[4], {"name", "path", "lines", "words", "collocations"}, {}};
  for (const ListCoverage& list : coverage) table.header.push_back("list_" + std::to_string(list.list) + "_pct");
  for (size_t i = 0; i < figures.files.size(); ++i) {
    const FileFigures& file = figures.files[i];
    std::vector<Cell> row{leaf(file.path), file.path, file.lines, file.words, file.collocations};
    for (const ListCoverage& list : coverage) row.emplace_back(percent(list.covered_by_file[i], file.words));
    table.rows.push_back(std::move(row));
  }
  return table;
}

}  // namespace

std::vector<Table> analysis_tables(const RunContext& ctx, const std::vector<ListCoverage>& coverage) {
  const Spread spread(ctx.figures);
  std::vector<Table> tables;
  tables.push_back(summary_table(ctx, coverage));
  tables.push_back(types_table(ctx.figures, spread));
  tables.push_back(families_table(ctx.figures, spread));
  tables.push_back(not_found_table(ctx.figures));
  tables.push_back(files_table(ctx.figures, coverage));
  return tables;
}

}  // namespace brixtel
