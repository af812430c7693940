// Records per second through the frequency sort of the node store: 20,000
// records (all in the cache) and 80,000 (numbers past the cache too), with
// frequencies drawn from a long-tailed spread as a corpus gives them.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "TempDir.h"
#include "report/Sorting.h"

namespace {

using namespace brixtel;

void BM_SortByFrequency(benchmark::State& state) {
  const auto records = static_cast<int32_t>(state.range(0));
  test::TempDir dir;
  for (auto _ : state) {
    state.PauseTiming();
    NodeStore store;
    store.reset(dir.file("tree.dvp"));
    std::mt19937 rng(3);
    ItemRecord node;
    for (int32_t n = 1; n <= records; ++n) {
      node.set_WRD(
          store.keep_text(std::string(1, static_cast<char>('a' + rng() % 26)) + "ake a decision " + std::to_string(n)));
      node.FREQ = static_cast<int32_t>(1000000 / (1 + rng() % 100000));
      store.WRITE_NODE(++store.SIZEOFTREE, node);
    }
    state.ResumeTiming();
    SORT_BY_NUMBER(store, COMPARE_BY_FREQ, 1, store.SIZEOFTREE);
    benchmark::DoNotOptimize(store.RCACHE_NODES);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * records);
}
BENCHMARK(BM_SortByFrequency)->Arg(20000)->Arg(80000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
