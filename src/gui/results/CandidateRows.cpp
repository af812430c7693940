/*
 * Gives the view of a candidates run its headings and its cells from one column list. Each entry
 * names a field of the engine's table, the short title shown and, where the title needs it, a
 * tooltip.
 */
#include "gui/results/CandidateRows.h"

#include <QObject>

#include "candidates/CandidatesTable.h"

namespace brixtel {

// The order here is the order on screen. A field must match the engine table's header name, and
// FigureFilter looks up "candidate" by that name for its text search.
std::vector<FigureTableModel::Column> candidate_columns() {
  return {{"candidate", QObject::tr("Candidate")},
          {"n", QObject::tr("n"), QObject::tr("Its words")},
          {"frequency", QObject::tr("Freq."), QObject::tr("Frequency: occurrences in all files")},
          {"range", QObject::tr("Range"), QObject::tr("Range: the number of files it occurs in")},
          {"per_million", QObject::tr("Per M"), QObject::tr("Occurrences per million running words")},
          {"dp", QObject::tr("DP"), QObject::tr("Deviation of proportions: 0 spread evenly over the files, "
                                                "near 1 in one file only")},
          {"mi", QObject::tr("MI"), QObject::tr("Mutual information of its first words and its last word")},
          {"t_score", QObject::tr("t"), QObject::tr("t-score of its first words and its last word")},
          {"log_dice", QObject::tr("logDice"), QObject::tr("logDice of its first words and its last word "
                                                           "(at most 14)")},
          {"log_likelihood", QObject::tr("LL"), QObject::tr("Log-likelihood (G2) of its two words; empty for "
                                                            "longer sequences")},
          {"in_list", QObject::tr("In list"), QObject::tr("The base lists that hold it already")}};
}

// Reads the same fields in the same order as candidate_columns(), so cell column i belongs under
// heading i.
TableColumns read_candidates(const CandidateFigures& figures) {
  return TableColumns(candidates_table(figures), FigureTableModel::fields(candidate_columns()));
}

}  // namespace brixtel
