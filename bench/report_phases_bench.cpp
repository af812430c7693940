// The report's phases on a store such as a corpus of 100 files leaves: 60,000
// families of a head and one member, of which 45,000 texts were found, each
// in a few of the 100 files. Each benchmark times one phase over a store made
// afresh: loading the list against the store, the frequency sort of the
// store, and the type and family tables of the list.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "ProfileBed.h"
#include "ReportRun.h"
#include "baselists/LoadBaseLists.h"
#include "report/ReportWriter.h"
#include "report/Sorting.h"
#include "report/TypeFamilyLists.h"

namespace {

using namespace brixtel;

constexpr int kFamilies = 60000;
constexpr int kFiles = 100;

std::string head_of(int i) { return "m" + test::letters_of(i) + " head"; }
std::string member_of(int i) { return "m" + test::letters_of(i) + " member"; }

std::string list_text() {
  std::string text;
  for (int i = 0; i < kFamilies; ++i) text += head_of(i) + "\t0\n\t" + member_of(i) + "\t0\n";
  return text;
}

// A store with the list's texts found, three in four of them, in 1 to 8 of
// the files each; the list written as list 1.
std::unique_ptr<test::ReportRun> found_run() {
  auto run = std::make_unique<test::ReportRun>(1);
  run->write_list(1, list_text());
  std::mt19937 rng(17);
  for (int i = 0; i < kFamilies; ++i) {
    for (const std::string& text : {head_of(i), member_of(i)}) {
      if (rng() % 4 == 0) continue;
      const int files = 1 + static_cast<int>(rng() % 8);
      for (int f = 0; f < files; ++f)
        run->found(text, 1 + static_cast<int>(rng() % kFiles), 1 + static_cast<int>(rng() % 3));
    }
  }
  run->ctx.state.G_FILENUM = kFiles;
  return run;
}

void BM_LoadList(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto run = found_run();
    state.ResumeTiming();
    READBASELISTS(run->ctx);
    benchmark::DoNotOptimize(run->ctx.state.COUNTERS.TYPE_TOTAL);
  }
}
BENCHMARK(BM_LoadList)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SortLoadedStore(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto run = found_run();
    READBASELISTS(run->ctx);
    state.ResumeTiming();
    SORT_BY_NUMBER(run->ctx.store, COMPARE_BY_FREQ, 1, run->ctx.store.SIZEOFTREE);
    benchmark::DoNotOptimize(run->ctx.store.RCACHE_NODES);
  }
}
BENCHMARK(BM_SortLoadedStore)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ListTables(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto run = found_run();
    READBASELISTS(run->ctx);
    run->open_result();
    state.ResumeTiming();
    WRITE_LIST_TYPES(run->ctx, 1);
    WRITE_LIST_FAMILIES(run->ctx, OFFSET);
    run->ctx.OUTFILE->close();
  }
}
BENCHMARK(BM_ListTables)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
