// Wall time of the list tools on one base list of 15,000 and of 150,000 lines
// (a third of them heads, each with two members, the heads' counts 0 and 1 in
// turn): move and copy of the families whose head counts 1 (half of them) into
// a target list, the head list, and dedupe over the list and a second list
// holding every tenth family again. The files are written afresh before each
// timed run; the time includes reading and writing them.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "FakeHost.h"
#include "TempDir.h"
#include "tools/CopyHeadWords.h"
#include "tools/DuplicateRemoval.h"
#include "tools/MakeHeadWords.h"

namespace {

using namespace brixtel;

std::string family(int64_t n) {
  const std::string name = "word" + std::to_string(n);
  return "take " + name + " part " + std::to_string(n % 2) + "\r\n\ttook " + name + " part 3\r\n\ttaking " + name +
         " part 2\r\n";
}

// The lists of lines lines, the second one a tenth of the families again.
void write_lists(const test::TempDir& dir, int64_t lines) {
  std::string first;
  std::string second;
  for (int64_t n = 0; n < lines / 3; ++n) {
    first += family(n);
    if (n % 10 == 0) second += family(n);
  }
  dir.write("BaseCollo1.txt", first);
  dir.write("BaseCollo2.txt", second);
  dir.write("basecollo_user.txt", "");
  dir.write("headCollo.txt", "");
}

void time_tool(benchmark::State& state, int32_t lists, const std::function<void(RunContext&)>& tool) {
  const int64_t lines = state.range(0);
  test::TempDir dir;
  test::FakeHost host;
  for (auto _ : state) {
    state.PauseTiming();
    write_lists(dir, lines);
    RunContext ctx(host, dir.path(), dir.path());
    ctx.G_BASEWRDMAX = lists;
    state.ResumeTiming();
    tool(ctx);
    if (ctx.state.FLAGS.ABORT) state.SkipWithError("the tool failed");
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * lines);
}

copy_head_words::CopyHeadWordsSettings heads_counting_one() {
  copy_head_words::CopyHeadWordsSettings settings;
  settings.FilterNum = "1";
  return settings;
}

void BM_Move(benchmark::State& state) {
  time_tool(state, 1, [](RunContext& ctx) { copy_head_words::COPYOKCLICK(ctx, heads_counting_one()); });
}

void BM_Copy(benchmark::State& state) {
  copy_head_words::CopyHeadWordsSettings settings = heads_counting_one();
  settings.Copy_Words = true;
  time_tool(state, 1, [&](RunContext& ctx) { copy_head_words::COPYOKCLICK(ctx, settings); });
}

void BM_HeadList(benchmark::State& state) {
  time_tool(state, 1, [](RunContext& ctx) {
    make_head_words::COPYOKCLICK(ctx, make_head_words::MakeHeadWordsSettings());
  });
}

void BM_Dedupe(benchmark::State& state) {
  time_tool(state, 2, [](RunContext& ctx) { CLEANCOLLOCATIONS(ctx); });
}

BENCHMARK(BM_Move)->Arg(15000)->Arg(150000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Copy)->Arg(15000)->Arg(150000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_HeadList)->Arg(15000)->Arg(150000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Dedupe)->Arg(15000)->Arg(150000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
