/*
 * Defines the columns of the results view's tables and reads a finished run into them. Each column
 * list gives the engine's field name, a short title and, for many, a tooltip; read_run_tables()
 * passes the field names on to pick the columns out of the engine's tables. ResultsView builds its
 * models from the same lists, so data and headers stay in step. Keyness and realisations are read
 * only when the run has a reference corpus or pattern entries.
 */
#include "gui/results/RunTables.h"

#include <QObject>

#include "tables/AnalysisTables.h"
#include "tables/KeynessTable.h"
#include "tables/ListCoverage.h"
#include "tables/RealisationsTable.h"

namespace brixtel {

namespace {

// Positions in what analysis_tables() returns: the summary first, then types and families. A
// change of order there must be followed here.
enum TableIndex { kSummary, kTypes, kFamilies };

// The figures' columns have short titles, so that every column shows at the
// window's smallest size; their tooltips say them in full.
std::vector<FigureTableModel::Column> figure_columns(const char* frequency) {
  // The first field's name is a parameter because it differs by table: "frequency" for types,
  // "family_frequency" for families. The other four are the same in both.
  return {{frequency, QObject::tr("Freq."), QObject::tr("Frequency: occurrences in all files")},
          {"range", QObject::tr("Range"), QObject::tr("Range: the number of files it occurs in")},
          {"per_million", QObject::tr("Per M"), QObject::tr("Occurrences per million running words")},
          {"dp", QObject::tr("DP"), QObject::tr("Deviation of proportions: 0 spread evenly over the files, "
                                                "near 1 in one file only")},
          {"juilland_d", QObject::tr("D"), QObject::tr("Juilland's D: 1 spread evenly over the files, 0 in one "
                                                       "file only")}};
}

}  // namespace

// The four text columns come first because ResultsView::show_run gives four leading widths by
// position. A column added among them needs a width there too.
std::vector<FigureTableModel::Column> type_columns() {
  std::vector<FigureTableModel::Column> columns = {
      {"list", QObject::tr("List")},
      {"head", QObject::tr("Head")},
      {"type", QObject::tr("Type")},
      {"form_of", QObject::tr("Form of"),
       QObject::tr("An inflected form, in no list: the entry of its family it is a form of")}};
  // The returned vector lives until the loop ends, so its columns can be moved out rather than
  // copied.
  for (FigureTableModel::Column& column : figure_columns("frequency")) columns.push_back(std::move(column));
  return columns;
}

// Three leading columns with set widths here, against four for the types; the figures follow.
std::vector<FigureTableModel::Column> family_columns() {
  std::vector<FigureTableModel::Column> columns = {
      {"list", QObject::tr("List")}, {"head", QObject::tr("Head")}, {"members", QObject::tr("Members found")}};
  for (FigureTableModel::Column& column : figure_columns("family_frequency")) columns.push_back(std::move(column));
  return columns;
}

// The names must match the fields of keyness_table(). Figures of this run and of the reference
// stand side by side, each as a count and per million words, as the corpora may differ in size.
std::vector<FigureTableModel::Column> keyness_columns() {
  return {{"list", QObject::tr("List")},
          {"head", QObject::tr("Head")},
          {"item", QObject::tr("Item"), QObject::tr("The type, or for a family its head")},
          {"role", QObject::tr("Role"), QObject::tr("head or member: a type; family: the family's total")},
          {"frequency", QObject::tr("Freq."), QObject::tr("Frequency in this run's files")},
          {"per_million", QObject::tr("Per M"), QObject::tr("Per million running words of this run's files")},
          {"reference_frequency", QObject::tr("Ref."), QObject::tr("Frequency in the reference corpus")},
          {"reference_per_million", QObject::tr("Ref. per M"),
           QObject::tr("Per million running words of the reference corpus")},
          {"log_likelihood", QObject::tr("LL"), QObject::tr("Log-likelihood (G2): how surely the two frequencies "
                                                            "differ; 3.84 and more for p < 0.05")},
          {"log_ratio", QObject::tr("Log ratio"), QObject::tr("Binary log of the ratio of the relative frequencies: "
                                                              "1 twice as frequent here, -1 half as frequent (a "
                                                              "count of 0 is taken as 0.5)")},
          {"pct_diff", QObject::tr("%DIFF"), QObject::tr("How much more frequent here, in percent of the "
                                                          "reference's relative frequency")},
          {"significance", QObject::tr("Sig."), QObject::tr("* p < 0.05, ** p < 0.01, *** p < 0.001")}};
}

std::vector<FigureTableModel::Column> realisation_columns() {
  return {{"list", QObject::tr("List")},
          {"entry", QObject::tr("Entry"), QObject::tr("The entry with a gap or a wildcard, as the list writes it")},
          {"words_found", QObject::tr("Words found"), QObject::tr("What the text held where the entry matched")},
          {"frequency", QObject::tr("Freq."), QObject::tr("Frequency: occurrences in all files")},
          {"range", QObject::tr("Range"), QObject::tr("Range: the number of files it occurs in")}};
}

RunTables read_run_tables(const RunContext& ctx) {
  // Worked out once and used twice: for the analysis tables and for the numbers of the active
  // lists.
  const std::vector<ListCoverage> coverage = list_coverage(ctx);
  std::vector<Table> tables = analysis_tables(ctx, coverage);
  // The types and families must keep the order of ctx.figures, since ResultsView::select uses a
  // row's number as an index into those figures. The three empty braces are the lists, keyness and
  // realisations, filled below where the run has them.
  RunTables run{std::move(tables[kSummary]), TableColumns(tables[kTypes], FigureTableModel::fields(type_columns())),
                TableColumns(tables[kFamilies], FigureTableModel::fields(family_columns())), {}, {}, {}};
  for (const ListCoverage& list : coverage) run.lists.push_back(list.list);
  // Without a reference corpus the optional stays empty, and show_run() takes that as the sign to
  // hide the tab.
  if (ctx.reference) {
    const std::vector<KeynessRow> rows = keyness_rows(ctx.figures, *ctx.reference);
    // Both corpora's word totals go in, as the per-million columns need one for each side.
    run.keyness = TableColumns(keyness_table(rows, corpus_words(ctx.figures), ctx.reference->words),
                               FigureTableModel::fields(keyness_columns()));
  }
  // The test is on the lists' patterns, not on matches: a run whose patterns matched nothing still
  // gets a table, though an empty one.
  if (!ctx.G_BASETREE.patterns().empty()) {
    const std::vector<RealisationRow> rows = realisation_rows(ctx.figures.realisations, ctx.figures);
    run.realisations = TableColumns(realisations_table(rows), FigureTableModel::fields(realisation_columns()));
  }
  return run;
}

}  // namespace brixtel
