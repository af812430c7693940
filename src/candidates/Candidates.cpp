#include "candidates/Candidates.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <future>
#include <memory>
#include <string_view>
#include <unordered_map>

#include "candidates/CorpusWords.h"
#include "candidates/ListedTexts.h"
#include "figures/Association.h"
#include "figures/Measures.h"
#include "candidates/ShareCount.h"
#include "core/UsableCores.h"
#include "ngrams/SequenceCounter.h"
#include "scan/CharClasses.h"
#include "io/PathText.h"

namespace brixtel {

namespace {

constexpr char kSeparator = SequenceCounter::kSeparator;
constexpr int kMaxWords = 5;

double key_of(const Candidate& c, CandidateMeasure measure) {
  switch (measure) {
    case CandidateMeasure::kFrequency: return static_cast<double>(c.frequency);
    case CandidateMeasure::kRange: return static_cast<double>(c.range);
    case CandidateMeasure::kDp: return -c.dp;  // the most even spread first
    case CandidateMeasure::kMi: return c.mi;
    case CandidateMeasure::kTScore: return c.t_score;
    case CandidateMeasure::kLogDice: return c.log_dice;
    case CandidateMeasure::kLogLikelihood: return c.log_likelihood;
  }
  return 0;
}

// The rows kept: all, or the best `top` (trimmed as they come, so that no
// more than twice that many are held).
class BestRows {
 public:
  BestRows(size_t top, CandidateMeasure measure) : top_(top), measure_(measure) {}
  void add(Candidate row) {
    rows_.push_back(std::move(row));
    if (top_ > 0 && rows_.size() >= 2 * top_) trim();
  }
  std::vector<Candidate> ranked() {
    if (top_ > 0) trim();
    std::sort(rows_.begin(), rows_.end(), before());
    return std::move(rows_);
  }

 private:
  struct Before {
    CandidateMeasure measure;
    bool operator()(const Candidate& a, const Candidate& b) const { return ranks_before(a, b, measure); }
  };
  Before before() const { return Before{measure_}; }
  void trim() {
    if (rows_.size() <= top_) return;
    std::nth_element(rows_.begin(), rows_.begin() + static_cast<std::ptrdiff_t>(top_ - 1), rows_.end(), before());
    rows_.resize(top_);
  }

  const size_t top_;
  const CandidateMeasure measure_;
  std::vector<Candidate> rows_;
};

std::string words_text(std::string_view key) {
  std::string text(key);
  std::replace(text.begin(), text.end(), kSeparator, ' ');
  return text;
}

}  // namespace

bool ranks_before(const Candidate& a, const Candidate& b, CandidateMeasure measure) {
  const double ka = key_of(a, measure), kb = key_of(b, measure);
  if (ka != kb) return ka > kb;
  if (a.frequency != b.frequency) return a.frequency > b.frequency;
  return a.text < b.text;
}

namespace {

// The rows of one share that pass the thresholds: its sequences come in key
// order, where the n - 1 words a sequence begins with come just before it.
std::vector<Candidate> measure_share(ShareCount& share, const StopRequest& stop, const CandidateOptions& options,
                                     int longest,
                                     const std::unordered_map<std::string, int64_t>& word_frequency,
                                     const ListedTexts& listed, const std::vector<int64_t>& file_words,
                                     int64_t words) {
  const auto frequency_of_word = [&word_frequency](std::string_view word) {
    const auto it = word_frequency.find(std::string(word));
    return it == word_frequency.end() ? int64_t{0} : it->second;
  };
  // The last key of each length met, with its frequency.
  std::array<std::string, kMaxWords + 1> last_key;
  std::array<int64_t, kMaxWords + 1> last_frequency{};
  BestRows best(options.top, options.rank_by);
  std::vector<int64_t> dense(file_words.size());
  // The merge of many runs from disk takes long on a large corpus: a stop
  // ends it too.
  PhaseLooks looks(stop, RunPhase::kCandidates);
  share.merge_sequences([&](std::string_view key, std::span<const FileTally> counts) {
    looks.step();
    const auto n = static_cast<int32_t>(std::count(key.begin(), key.end(), kSeparator) + 1);
    int64_t frequency = 0;
    for (const FileTally& c : counts) frequency += c.count;
    last_key[n].assign(key);
    last_frequency[n] = frequency;
    if (n < options.shortest || n > longest) return;
    if (frequency < options.min_frequency || static_cast<int64_t>(counts.size()) < options.min_range) return;
    const size_t cut = key.rfind(kSeparator);
    const std::string_view head = key.substr(0, cut);
    const std::string_view last = key.substr(cut + 1);
    const int64_t head_frequency = n == 2 ? frequency_of_word(head)
                                   : last_key[n - 1] == head ? last_frequency[n - 1]
                                                             : 0;
    const PairCounts pair{frequency, head_frequency, frequency_of_word(last), words};
    Candidate row;
    row.text = words_text(key);
    row.n = n;
    row.frequency = frequency;
    row.range = static_cast<int64_t>(counts.size());
    row.per_million = per_million(frequency, words);
    std::fill(dense.begin(), dense.end(), 0);
    for (const FileTally& c : counts) dense[static_cast<size_t>(c.file)] = c.count;
    row.dp = dp_normalised(dense, file_words);
    row.mi = mutual_information(pair);
    row.t_score = t_score(pair);
    row.log_dice = log_dice(pair);
    row.log_likelihood = n == 2 ? log_likelihood(pair) : 0.0;
    row.in_list = listed.lists_of(row.text);
    best.add(std::move(row));
  });
  return best.ranked();
}

}  // namespace

namespace {

// The progress of the readings over the files, as one run's: the
// per-file bar and the whole run's line, which names the file and its bytes
// as in one reading of the list.
class ReadingProgress {
 public:
  ReadingProgress(RunContext& ctx, const std::vector<std::string>& names, int readings)
      : ctx_(ctx), files_(names.size()), readings_(readings) {
    std::vector<int64_t> sizes;
    for (int reading = 0; reading < readings; ++reading) {
      for (const std::string& name : names) {
        std::error_code ec;
        const auto size = std::filesystem::file_size(fs_path(name), ec);
        sizes.push_back(ec ? 0 : static_cast<int64_t>(size));
      }
    }
    ctx.progress.start(std::move(sizes), OverallProgress::Clock::now());
  }
  // File `file` of reading `reading` (from 0) is read through `fraction`.
  void advance(int reading, size_t file, double fraction) {
    const int percent = static_cast<int>(fraction * 100);
    if (percent != percent_) ctx_.host.set_progress(percent);
    percent_ = percent;
    if (!ctx_.progress.advance(static_cast<size_t>(reading) * files_ + file, fraction, OverallProgress::Clock::now()))
      return;
    // The file and its bytes within this reading; the percent and the time
    // left of both.
    RunProgress report = ctx_.progress.report();
    report.file = static_cast<int32_t>(file + 1);
    report.files = static_cast<int32_t>(files_);
    report.bytes_total /= readings_;
    report.bytes_done -= reading * report.bytes_total;
    ctx_.host.set_run_progress(report);
  }


 private:
  RunContext& ctx_;
  const size_t files_;
  const int readings_;
  int percent_ = -1;
};

// Reads every file into the shares' counters, one reading.
void read_corpus(RunContext& ctx, const std::vector<std::string>& names,
                 const std::vector<std::unique_ptr<ShareCount>>& shares, ReadingProgress& progress, int reading,
                 std::vector<int64_t>* file_words) {
  std::vector<CountingSink*> sinks;
  for (const auto& share : shares) sinks.push_back(share.get());
  ParallelWords feed(sinks);
  for (size_t i = 0; i < names.size(); ++i) {
    feed.start_file(static_cast<int32_t>(i));
    progress.advance(reading, i, 0);
    const int64_t words = read_corpus_words(ctx, names[i], feed,
                                            [&](double fraction) { progress.advance(reading, i, fraction); });
    if (file_words == nullptr) continue;
    file_words->push_back(words);
    ctx.log.WRITE_MSG("Input File Name: " + names[i] + "\t" + std::to_string(words) + " words", "", 0);
  }
  feed.finish();
}

unsigned shares_for(const RunSettings& settings) {
  constexpr unsigned kMostShares = 8;
  return std::clamp(settings.threads > 0 ? settings.threads : usable_cores(), 1u, kMostShares);
}

}  // namespace

CandidateFigures find_candidates(RunContext& ctx, const CandidateOptions& options) {
  const RunSettings& settings = ctx.settings;
  CUSTOMISELETTERS(ctx.G_VALID_CHARS, ctx.G_ROOT, settings.dialect, settings.text);
  const ListedTexts listed(ctx);

  // Every sequence from two words up is counted: a sequence's first words
  // give its measures even when shorter ones are not reported. The corpus is
  // read twice (ShareCount): the many sequences met once or twice take no
  // room and no time in the exact count. Where every sequence is reported
  // (a least frequency of 1), once. Each share of the sequences is counted
  // on a thread of its own.
  const bool one_reading = options.min_frequency <= 1;
  const int longest = std::min(options.longest, kMaxWords);
  const int sequences_longest = std::max(2, longest);
  const unsigned share_count = shares_for(settings);
  std::vector<std::unique_ptr<ShareCount>> shares;
  for (unsigned i = 0; i < share_count; ++i)
    shares.push_back(std::make_unique<ShareCount>(Shard{i, share_count}, sequences_longest,
                                                  options.memory_bytes / share_count, ctx.work_dir, one_reading));
  CandidateFigures figures;
  for (const std::string& name : ctx.host.file_list())
    if (!name.empty()) figures.files.push_back(name);
  std::vector<int64_t> file_words;
  ReadingProgress progress(ctx, figures.files, one_reading ? 1 : 2);
  read_corpus(ctx, figures.files, shares, progress, 0, &file_words);
  for (const int64_t words : file_words) figures.words += words;

  // Only a word at least as frequent as the threshold can be part of a
  // sequence that passes it.
  std::unordered_map<std::string, int64_t> word_frequency;
  for (const auto& share : shares) {
    share->merge_words([&](std::string_view key, std::span<const FileTally> counts) {
      int64_t total = 0;
      for (const FileTally& c : counts) total += c.count;
      if (total >= options.min_frequency) word_frequency.emplace(key, total);
    });
    if (!one_reading) share->start_second_reading(options.min_frequency);
  }
  if (!one_reading) read_corpus(ctx, figures.files, shares, progress, 1, nullptr);

  // The shares' sequences are measured side by side.
  std::vector<std::future<std::vector<Candidate>>> measured;
  for (const auto& share : shares)
    measured.push_back(std::async(std::launch::async, [&, s = share.get()] {
      return measure_share(*s, ctx.stop, options, longest, word_frequency, listed, file_words, figures.words);
    }));
  BestRows best(options.top, options.rank_by);
  for (auto& rows : measured)
    for (Candidate& row : rows.get()) best.add(std::move(row));
  figures.rows = best.ranked();
  return figures;
}

}  // namespace brixtel
