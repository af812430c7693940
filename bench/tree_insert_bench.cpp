// Insertions per second into the type trees: 1,000,000 occurrences drawn from
// 20,000 distinct texts (all in the cache) and from 100,000 (node file used).
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "TempDir.h"
#include "store/ItemTrees.h"

namespace {

using namespace brixtel;

// The fixed seed gives the same texts in every run. The random first letter matters later, as it
// picks the tree a text goes into.
std::vector<std::string> make_texts(int distinct) {
  std::mt19937 rng(11);
  std::vector<std::string> texts;
  texts.reserve(static_cast<size_t>(distinct));
  for (int i = 0; i < distinct; ++i) {
    std::string text(1, static_cast<char>('a' + rng() % 26));
    text += "ake a decision " + std::to_string(rng());
    texts.push_back(text);
  }
  return texts;
}

void BM_InsertOccurrences(benchmark::State& state) {
  const auto texts = make_texts(static_cast<int>(state.range(0)));
  std::mt19937 rng(5);
  std::vector<uint32_t> picks(1000000);
  // Drawn before the timed loop, so random number generation is not measured. With 20,000 texts
  // each comes up about 50 times, with 100,000 about 10 times.
  for (auto& p : picks) p = static_cast<uint32_t>(rng() % texts.size());
  test::TempDir dir;
  for (auto _ : state) {
    // The set-up is not paused out, so its cost counts in the measured time.
    test::FakeHost host;
    std::optional<TextWriter> outfile;
    MessageLog log(host, outfile);
    NodeStore store;
    COUNTERS_REC counters;
    ItemTrees trees(store, counters, log);
    store.reset(dir.file("tree.dvp"));
    trees.reset();
    for (uint32_t p : picks) {
      const std::string& t = texts[p];
      // The first letter selects the tree, so 20,000 texts spread to roughly 770 in each of 26
      // trees.
      trees.ADD_TO_WRD_LIST(trees.TYPE_TREE_ARRAY[t[0]], t, trees.HEIGHT1, NOT_BASE_WRD, 1);
    }
    benchmark::DoNotOptimize(store.SIZEOFTREE);
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(picks.size()));
}
BENCHMARK(BM_InsertOccurrences)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
