// The Results tab's types table at 40,000 types over 115 files: reading the
// engine's types table into the model when a run ends, sorting it by a
// number and by the type text, and narrowing it by a filter text, as the
// window does on its UI thread. Each should take well under the tenth of a
// second a user would notice as a stall.
#include <benchmark/benchmark.h>

#include <string>

#include "FakeHost.h"
#include "gui/results/FigureFilter.h"
#include "gui/results/FigureTableModel.h"
#include "run/RunContext.h"
#include "tables/AnalysisTables.h"

namespace {

constexpr int kTypes = 40'000;
constexpr int kFiles = 115;

// A run's figures of kTypes types spread over kFiles files.
class FortyThousandTypes {
 public:
  FortyThousandTypes() : ctx_(host_, "/nowhere/", "") {
    for (int f = 0; f < kFiles; ++f)
      ctx_.figures.files.push_back({"file" + std::to_string(f) + ".txt", 10'000, 100'000, 5'000});
    for (int t = 0; t < kTypes; ++t) {
      brixtel::TypeFigures type;
      type.list = 1 + t % 3;
      type.head = ctx_.figures.keep_text("head " + std::to_string(t / 3));
      type.text = ctx_.figures.keep_text("type " + std::to_string((t * 7919) % kTypes));
      std::vector<brixtel::FileCount> found;
      for (int f = t % 5; f < kFiles; f += 1 + t % 11) {
        found.push_back({f + 1, 1 + (t * f) % 13});
        type.frequency += 1 + (t * f) % 13;
      }
      type.counts = ctx_.figures.keep_counts(kFiles, found);
      ctx_.figures.types.push_back(std::move(type));
    }
    tables_ = brixtel::analysis_tables(ctx_, coverage_);
  }
  const brixtel::Table& types() const { return tables_[1]; }

 private:
  brixtel::test::FakeHost host_;
  brixtel::RunContext ctx_;
  std::vector<brixtel::ListCoverage> coverage_;
  std::vector<brixtel::Table> tables_;
};

std::vector<brixtel::FigureTableModel::Column> columns() {
  return {{"list", "List"},   {"head", "Head"},   {"type", "Type"}, {"frequency", "Frequency"},
          {"range", "Range"}, {"per_million", "Per million"}, {"dp", "DP"}};
}

void BM_FillTypes(benchmark::State& state) {
  const FortyThousandTypes run;
  brixtel::FigureTableModel model(columns());
  for (auto _ : state) model.fill(run.types());
  state.SetItemsProcessed(state.iterations() * kTypes);
}
BENCHMARK(BM_FillTypes)->Unit(benchmark::kMillisecond);

void BM_SortTypes(benchmark::State& state) {
  const FortyThousandTypes run;
  brixtel::FigureTableModel model(columns());
  model.fill(run.types());
  brixtel::FigureFilter shown;
  shown.setSourceModel(&model);
  const int column = model.column_of(state.range(0) == 0 ? "frequency" : "type");
  Qt::SortOrder order = Qt::AscendingOrder;
  for (auto _ : state) {
    order = order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    shown.sort(column, order);
  }
}
BENCHMARK(BM_SortTypes)->Arg(0)->Arg(1)->ArgName("by_text")->Unit(benchmark::kMillisecond);

void BM_FilterTypes(benchmark::State& state) {
  const FortyThousandTypes run;
  brixtel::FigureTableModel model(columns());
  model.fill(run.types());
  brixtel::FigureFilter shown;
  shown.setSourceModel(&model);
  bool narrow = false;
  for (auto _ : state) {
    narrow = !narrow;
    shown.set_text(narrow ? "PE 12" : "");
    benchmark::DoNotOptimize(shown.rowCount());
  }
}
BENCHMARK(BM_FilterTypes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
