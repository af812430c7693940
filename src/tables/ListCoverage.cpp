/*
 * Adds up, for each active list, its occurrences and the running words they cover, and puts the
 * shares into one line of text. list_coverage derives the sums from the type figures, split by
 * file as well; counted_coverage takes ready totals from the run's counters and leaves that split
 * empty. Both give the lists in ascending order, on which coverage_line relies to find ranges.
 */
#include "tables/ListCoverage.h"

#include "core/BaseListNames.h"
#include "figures/Measures.h"
#include "io/Text.h"
#include "tables/CellText.h"

namespace brixtel {

std::vector<ListCoverage> list_coverage(const RunContext& ctx) {
  const RunFigures& figures = ctx.figures;
  std::vector<ListCoverage> coverage;
  for (int32_t N = 1; N <= ctx.G_BASEWRDMAX; ++N)
    if (list_active(ctx.state.FLAGS, N))
      coverage.push_back(ListCoverage{N, 0, 0, std::vector<int64_t>(figures.files.size())});
  for (const TypeFigures& type : figures.types) {
    for (ListCoverage& list : coverage) {
      if (list.list != type.list) continue;
      // A two-word type found 5 times adds 5 tokens but 10 covered words.
      const int64_t words = words_in(type.text);
      list.tokens += type.frequency;
      list.covered += type.frequency * words;
      // File numbers start at 1 here, the vector's places at 0.
      for (const FileCount& in : type.counts.found())
        list.covered_by_file[static_cast<size_t>(in.file - 1)] += int64_t{in.count} * words;
    }
  }
  return coverage;
}

std::vector<ListCoverage> counted_coverage(const RunContext& ctx) {
  const COUNTERS_REC& counters = ctx.state.COUNTERS;
  std::vector<ListCoverage> coverage;
  for (int32_t N = 1; N <= ctx.G_BASEWRDMAX; ++N)
    if (list_active(ctx.state.FLAGS, N))
      coverage.push_back(ListCoverage{N, counters.BASE_TOKEN_TOTAL[N], counters.BASE_WORDS_COVERED[N], {}});
  return coverage;
}

int64_t corpus_words(const RunFigures& figures) {
  int64_t words = 0;
  for (const FileFigures& file : figures.files) words += file.words;
  return words;
}

std::string coverage_line(const std::vector<ListCoverage>& coverage, int64_t words) {
  std::string line = "Coverage: ";
  std::string lists;
  bool consecutive = true;
  int64_t covered = 0;
  for (size_t i = 0; i < coverage.size(); ++i) {
    const int32_t N = coverage[i].list;
    // The sum carries over, so each percentage includes the lists before it.
    covered += coverage[i].covered;
    if (i > 0) {
      // One gap ends the range form for good: lists 1, 2 and 4 give "list 1", "lists 1-2", "lists
      // 1+2+4".
      consecutive = consecutive && N == coverage[i - 1].list + 1;
      line += ", ";
    }
    lists += (i > 0 ? "+" : "") + std::to_string(N);
    const std::string name = i == 0 ? "list " + lists
                             : consecutive
                                 ? "lists " + std::to_string(coverage[0].list) + "-" + std::to_string(N)
                                 : "lists " + lists;
    line += name + " " + decimal_text(percent_of(covered, words), 2) + " %";
  }
  if (coverage.empty()) line += "no list";
  return line + " of " + format_grouped(words) + " running words";
}

}  // namespace brixtel
