// Words per second of the file scan: generated English-like text (a skewed
// vocabulary of 5,000 words, sentences with commas and full stops) matched
// against a base list of 20,000 collocations of 2 to 4 words. The tokenizer
// alone is measured as well, to show what the matching adds.
//
// BRIXTEL_BENCH_TEXT=FILE and BRIXTEL_BENCH_LIST=FILE put a real text (e.g.
// the benchmark bed's files joined) and a real base list in place of the
// generated ones; the byte rates are then those of that text.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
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

// The file an environment variable names, read whole; "" when it is not set.
std::string file_named_by(const char* variable) {
  const char* path = std::getenv(variable);
  if (path == nullptr) return {};
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The text to scan, megabytes long when generated.
std::string bench_text(Corpus& corpus, int64_t megabytes) {
  std::string text = file_named_by("BRIXTEL_BENCH_TEXT");
  return text.empty() ? corpus.text(static_cast<size_t>(megabytes) * kMegabyte) : text;
}

std::string bench_list(Corpus& corpus) {
  std::string list = file_named_by("BRIXTEL_BENCH_LIST");
  return list.empty() ? corpus.list() : list;
}

void BM_ProcessFile(benchmark::State& state) {
  Corpus corpus;
  test::TempDir dir;
  const std::string text = bench_text(corpus, state.range(0));
  dir.write("Basecollo1.txt", bench_list(corpus));
  dir.write("input.txt", text);
  test::FakeHost host;
  RunContext ctx(host, dir.path(), dir.path());
  ctx.state.FLAGS.BASEONE = true;
  ctx.G_BASEWRDMAX = 1;
  CUSTOMISELETTERS(ctx.G_VALID_CHARS, ctx.G_ROOT, ctx.settings.dialect);
  ctx.G_BASETREE.set_reading(ctx.G_VALID_CHARS, ctx.settings.text, ctx.settings.dialect, ctx.settings.Ignore_Angle,
                             ctx.settings.within_sentences);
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
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ProcessFile)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(2);

void BM_Tokenize(benchmark::State& state) {
  Corpus corpus;
  const std::string text = bench_text(corpus, state.range(0));
  G_VALID_CHARS_TYPE classes;
  CUSTOMISELETTERS(classes, "/nonexistent-folder/", Dialect::k64);
  Tokenizer tokenizer(classes, Dialect::k64, false);
  Tokens tokens;
  int64_t words = 0;
  for (auto _ : state) {
    size_t start = 0;
    while (start < text.size()) {
      size_t end = text.find('\n', start);
      if (end == std::string::npos) end = text.size();
      std::string_view line = std::string_view(text).substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      words += tokenizer.split(line, tokens);
      start = end + 1;
    }
  }
  state.counters["words/s"] = benchmark::Counter(static_cast<double>(words), benchmark::Counter::kIsRate);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Tokenize)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
