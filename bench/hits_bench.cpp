// The cost of keeping hits: the benchmark bed's run (the large list, list 1
// alone, sorted by frequency, all 115 files of the English corpus) through
// the engine as the command line and the window drive it, with hits kept
// (50 a type, the default cap) and without. Nothing but the result file is
// written: the concordance is not made. Repetitions of the two alternate in
// random order (--benchmark_enable_random_interleaving); wall and process
// CPU time are both reported.
//
//   BRIXTEL_BED=/path/to/build-bed build-release/bench/hits_bench
//     --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
//     --benchmark_report_aggregates_only=true
//
// BRIXTEL_BED defaults to build-bed/ of the source tree (made by bench/bed/run.sh).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "TempDir.h"
#include "engine/Engine.h"

namespace {

using namespace brixtel;
namespace fs = std::filesystem;

fs::path bed_folder() {
  const char* bed = std::getenv("BRIXTEL_BED");
  return bed != nullptr ? fs::path(bed) : fs::path(BRIXTEL_SOURCE_DIR) / "build-bed";
}

// The corpus's .txt files in name order.
std::vector<std::string> corpus_files(const fs::path& corpus) {
  std::vector<std::string> files;
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(corpus, ec))
    if (entry.path().extension() == ".txt") files.push_back(entry.path().string());
  std::sort(files.begin(), files.end());
  return files;
}

void BM_BedRun(benchmark::State& state) {
  const fs::path bed = bed_folder();
  const std::vector<std::string> files = corpus_files(bed / "corpus");
  if (files.empty() || !fs::exists(bed / "root-large")) {
    state.SkipWithError(("no benchmark bed in " + bed.string() + " (bash bench/bed/run.sh makes it)").c_str());
    return;
  }
  const test::TempDir work;
  int64_t hits = 0;
  for (auto _ : state) {
    test::FakeHost host;
    host.files = files;
    Engine engine(host, (bed / "root-large").string() + "/", work.path());
    RunContext& ctx = engine.context();
    ctx.G_BASEWRDMAX = 1;
    ctx.G_SAVENAME = work.file("result_collo.txt");
    ctx.settings.Basewrd2_on = false;
    ctx.settings.Basewrd3_on = false;
    ctx.settings.sortbyalpha = false;
    ctx.settings.sortbyfreq = true;
    ctx.settings.hits_per_type = static_cast<size_t>(state.range(0));
    if (!engine.PROCESS_FILESCLICK()) {
      state.SkipWithError("the run did not end normally");
      return;
    }
    state.PauseTiming();
    hits = 0;
    for (const TypeFigures& type : ctx.figures.types) hits += static_cast<int64_t>(ctx.hits.of(type.node).size());
    state.ResumeTiming();
  }
  state.counters["hits"] = static_cast<double>(hits);
}
BENCHMARK(BM_BedRun)
    ->ArgName("hits")
    ->Arg(0)
    ->Arg(50)
    ->Iterations(1)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
