// Words per second of the file scan: generated English-like text (a skewed
// vocabulary of 5,000 words, sentences with commas and full stops) matched
// against a base list of 20,000 collocations of 2 to 4 words. The tokenizer
// alone is measured as well, to show what the matching adds.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "FakeHost.h"
#include "TempDir.h"
#include "run/RunContext.h"
#include "engine/LineMatcher.h"
#include "scan/Tokenizer.h"

namespace {

using namespace brixtel;

constexpr size_t kMegabyte = 1 << 20;

class Corpus {
 public:
  Corpus() : rng_(17) {
    for (int i = 0; i < 5000; ++i) {
      std::string word;
      const int length = 2 + static_cast<int>(rng_() % 8);
      for (int k = 0; k < length; ++k) word.push_back(static_cast<char>('a' + rng_() % 26));
      words_.push_back(word);
    }
  }

  // 20,000 families of one head and no members, each a collocation of 2 to 4 words.
  std::string list() {
    std::string text;
    for (int i = 0; i < 20000; ++i) {
      const int length = 2 + static_cast<int>(rng_() % 3);
      std::string entry = word();
      for (int k = 1; k < length; ++k) entry += " " + word();
      text += entry + "\t" + std::to_string(rng_() % 100) + "\n";
    }
    return text;
  }

  std::string text(size_t bytes) {
    std::string out;
    std::string line;
    while (out.size() < bytes) {
      const int sentence = 5 + static_cast<int>(rng_() % 15);
      for (int k = 0; k < sentence; ++k) {
        std::string w = word();
        if (k == 0) w[0] = static_cast<char>(w[0] - 'a' + 'A');
        line += w;
        line += k + 1 == sentence ? ". " : (rng_() % 10 == 0 ? ", " : " ");
      }
      if (line.size() > 70) {
        out += line + "\r\n";
        line.clear();
      }
    }
    return out;
  }

 private:
  // A skewed pick: common words come up far more often, as in real text.
  const std::string& word() {
    const double u = std::uniform_real_distribution<double>(0.0, 1.0)(rng_);
    return words_[static_cast<size_t>(std::pow(u, 3.0) * static_cast<double>(words_.size()))];
  }

  std::mt19937 rng_;
  std::vector<std::string> words_;
};

void BM_ProcessFile(benchmark::State& state) {
  Corpus corpus;
  test::TempDir dir;
  dir.write("Basecollo1.txt", corpus.list());
  dir.write("input.txt", corpus.text(static_cast<size_t>(state.range(0)) * kMegabyte));
  test::FakeHost host;
  RunContext ctx(host, dir.path(), dir.path());
  ctx.state.FLAGS.BASEONE = true;
  ctx.G_BASEWRDMAX = 1;
  CUSTOMISELETTERS(ctx.G_VALID_CHARS, ctx.G_ROOT, ctx.settings.dialect);
  ctx.state.G_FILENUM = 1;
  int64_t words = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ctx.store.reset(ctx.scratch_path("tree.dvp"));
    ctx.trees.reset();
    ctx.state.WHOLE_WORDS = 0;
    ctx.state.WHOLE_COLLOS = 0;
    state.ResumeTiming();
    PROCESS_FILE(ctx, dir.file("input.txt"));
    words += ctx.state.WHOLE_WORDS;
  }
  state.counters["words"] = static_cast<double>(ctx.state.WHOLE_WORDS);
  state.counters["collocations"] = static_cast<double>(ctx.state.WHOLE_COLLOS);
  state.counters["words/s"] = benchmark::Counter(static_cast<double>(words), benchmark::Counter::kIsRate);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0) * static_cast<int64_t>(kMegabyte));
}
BENCHMARK(BM_ProcessFile)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_Tokenize(benchmark::State& state) {
  Corpus corpus;
  const std::string text = corpus.text(static_cast<size_t>(state.range(0)) * kMegabyte);
  G_VALID_CHARS_TYPE classes;
  CUSTOMISELETTERS(classes, "/nonexistent-folder/", Dialect::k64);
  Tokenizer tokenizer(classes, Dialect::k64, false);
  Tokens tokens;
  int64_t words = 0;
  for (auto _ : state) {
    size_t start = 0;
    while (start < text.size()) {
      const size_t end = text.find('\r', start);
      words += tokenizer.split(std::string_view(text).substr(start, end - start), tokens);
      start = end + 2;
    }
  }
  state.counters["words/s"] = benchmark::Counter(static_cast<double>(words), benchmark::Counter::kIsRate);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0) * static_cast<int64_t>(kMegabyte));
}
BENCHMARK(BM_Tokenize)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
