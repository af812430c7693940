#include "candidates/Candidates.h"

#include <algorithm>
#include <array>
#include <future>
#include <iterator>
#include <memory>
#include <span>
#include <string_view>

#include "candidates/CorpusReadings.h"
#include "candidates/FrequentWords.h"
#include "candidates/ListedTexts.h"
#include "candidates/ShareCount.h"
#include "core/UsableCores.h"
#include "figures/Association.h"
#include "figures/Measures.h"
#include "ngrams/KeyCounter.h"
#include "ngrams/SequenceWindow.h"
#include "ngrams/WordHash.h"
#include "scan/CharClasses.h"
#include "scan/TextHash.h"

namespace brixtel {

namespace {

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

}  // namespace

bool ranks_before(const Candidate& a, const Candidate& b, CandidateMeasure measure) {
  const double ka = key_of(a, measure), kb = key_of(b, measure);
  if (ka != kb) return ka > kb;
  if (a.frequency != b.frequency) return a.frequency > b.frequency;
  return a.text < b.text;
}

namespace {

// The words of a key, joined by single blanks.
std::string words_text(std::string_view key, const FrequentWords& frequent) {
  std::string text;
  for (size_t i = 0; i < key.size() / SequenceWindow::kWordBytes; ++i) {
    if (i > 0) text.push_back(' ');
    text.append(frequent.text(SequenceWindow::word_of(key, i)));
  }
  return text;
}

// The rows of one share that pass the thresholds: its sequences come in key
// order, where the n - 1 words a sequence begins with come just before it.
std::vector<Candidate> measure_share(ShareCount& share, const StopRequest& stop, const CandidateOptions& options,
                                     int longest, const FrequentWords& frequent, const ListedTexts::Keyed& listed,
                                     const FileShares& shares, size_t files, int64_t words) {
  constexpr size_t kWordBytes = SequenceWindow::kWordBytes;
  // The last key of each length met, with its frequency.
  std::array<std::string, kMaxWords + 1> last_key;
  std::array<int64_t, kMaxWords + 1> last_frequency{};
  BestRows best(options.top, options.rank_by);
  std::vector<int64_t> dense(files);
  size_t next_listed = 0;  // the listed keys before it are before every key to come
  // The merge of many runs from disk takes long on a large corpus: a stop
  // ends it too.
  PhaseLooks looks(stop, RunPhase::kCandidates);
  share.merge_sequences([&](std::string_view key, std::span<const FileTally> counts) {
    looks.step();
    const auto n = static_cast<int32_t>(key.size() / kWordBytes);
    int64_t frequency = 0;
    for (const FileTally& c : counts) frequency += c.count;
    last_key[n].assign(key);
    last_frequency[n] = frequency;
    if (n < options.shortest || n > longest) return;
    if (frequency < options.min_frequency || static_cast<int64_t>(counts.size()) < options.min_range) return;
    const std::string_view head = key.substr(0, key.size() - kWordBytes);
    const int64_t head_frequency = n == 2                    ? frequent.frequency(SequenceWindow::word_of(key, 0))
                                   : last_key[n - 1] == head ? last_frequency[n - 1]
                                                             : 0;
    const PairCounts pair{frequency, head_frequency, frequent.frequency(SequenceWindow::word_of(key, n - 1)), words};
    Candidate row;
    row.text = words_text(key, frequent);
    row.n = n;
    row.frequency = frequency;
    row.range = static_cast<int64_t>(counts.size());
    row.per_million = per_million(frequency, words);
    for (const FileTally& c : counts) dense[static_cast<size_t>(c.file)] = c.count;
    row.dp = shares.dp_normalised(dense);
    for (const FileTally& c : counts) dense[static_cast<size_t>(c.file)] = 0;
    row.mi = mutual_information(pair);
    row.t_score = t_score(pair);
    row.log_dice = log_dice(pair);
    row.log_likelihood = n == 2 ? log_likelihood(pair) : 0.0;
    while (next_listed < listed.size() && listed[next_listed].first < key) ++next_listed;
    if (next_listed < listed.size() && listed[next_listed].first == key) row.in_list = listed[next_listed].second;
    best.add(std::move(row));
  });
  return best.ranked();
}

// Runs work(0) to work(count - 1) on threads of their own, and waits for all.
// Rethrows what one threw.
template <typename Work>
void side_by_side(size_t count, const Work& work) {
  std::vector<std::future<void>> done;
  for (size_t i = 0; i < count; ++i) done.push_back(std::async(std::launch::async, [&work, i] { work(i); }));
  for (auto& d : done) d.get();
}

// Whether no hash is in two of the lists, nor twice in one.
bool all_different(std::vector<std::vector<uint64_t>>& lists) {
  std::vector<uint64_t> all;
  for (std::vector<uint64_t>& list : lists) {
    all.insert(all.end(), list.begin(), list.end());
    std::vector<uint64_t>().swap(list);
  }
  std::sort(all.begin(), all.end());
  return std::adjacent_find(all.begin(), all.end()) == all.end();
}

// The words of every share, numbered in the order of their texts.
FrequentWords frequent_words(std::vector<std::vector<std::pair<std::string, int64_t>>> share_words) {
  std::vector<std::pair<std::string, int64_t>> all;
  for (auto& words : share_words) {
    std::move(words.begin(), words.end(), std::back_inserter(all));
    std::vector<std::pair<std::string, int64_t>>().swap(words);
  }
  std::sort(all.begin(), all.end());
  FrequentWords frequent;
  for (const auto& [word, total] : all) frequent.add(word, total);
  frequent.index();
  return frequent;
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
  // read twice (ShareCount): the first counts the words and, where a least
  // frequency above 1 makes it worth it, fills the filter, so that the many
  // sequences met once or twice take no room and no time in the exact count
  // of the second. Each share of the sequences is counted on a thread of its
  // own.
  const bool filtered = options.min_frequency > 1;
  const int longest = std::min(options.longest, kMaxWords);
  const int sequences_longest = std::max(2, longest);
  const unsigned share_count = shares_for(settings);
  std::vector<std::unique_ptr<ShareCount>> shares;
  std::vector<CountingSink*> sinks;
  for (unsigned i = 0; i < share_count; ++i) {
    shares.push_back(std::make_unique<ShareCount>(Shard{i, share_count}, sequences_longest,
                                                  options.memory_bytes / share_count, ctx.work_dir, ctx.stop,
                                                  filtered));
    sinks.push_back(shares.back().get());
  }
  CandidateFigures figures;
  for (const std::string& name : ctx.host.file_list())
    if (!name.empty()) figures.files.push_back(name);
  // The first reading's codes are kept for the second while they take no more
  // than a quarter of the memory, which the exact counts then do without.
  CorpusReadings readings(ctx, figures.files, options.memory_bytes / 4);
  const std::vector<int64_t> file_words = readings.first(sinks);
  for (const int64_t count : file_words) figures.words += count;

  // Only a word at least as frequent as the threshold can be part of a
  // sequence that passes it. The words' hashes tell whether the codes kept
  // can be taken for the words they stand for.
  std::vector<std::vector<std::pair<std::string, int64_t>>> share_words(shares.size());
  std::vector<std::vector<uint64_t>> share_hashes(shares.size());
  const bool hashes_wanted = readings.kept_bytes() > 0;
  side_by_side(shares.size(), [&](size_t s) {
    shares[s]->merge_words([&](std::string_view key, std::span<const FileTally> counts) {
      if (hashes_wanted) share_hashes[s].push_back(word_hash(hash_text(0, key)));
      int64_t total = 0;
      for (const FileTally& c : counts) total += c.count;
      if (total >= options.min_frequency) share_words[s].emplace_back(key, total);
    });
  });
  if (hashes_wanted && !all_different(share_hashes)) readings.let_go_of_kept();
  const FrequentWords frequent = frequent_words(std::move(share_words));
  const size_t kept_share = readings.kept_bytes() / share_count;
  side_by_side(shares.size(), [&](size_t s) { shares[s]->start_second_reading(options.min_frequency, frequent, kept_share); });
  readings.second(sinks, frequent);

  // The shares' sequences are measured side by side.
  const ListedTexts::Keyed listed_keys = listed.keyed(frequent);
  const FileShares file_shares(file_words);
  std::vector<std::future<std::vector<Candidate>>> measured;
  for (const auto& share : shares)
    measured.push_back(std::async(std::launch::async, [&, s = share.get()] {
      return measure_share(*s, ctx.stop, options, longest, frequent, listed_keys, file_shares, file_words.size(),
                           figures.words);
    }));
  // Each share's rows come ranked (its best `top` at most): merged, not
  // sorted again.
  const auto before = [&options](const Candidate& a, const Candidate& b) { return ranks_before(a, b, options.rank_by); };
  for (auto& share_rows : measured) {
    std::vector<Candidate> rows = share_rows.get();
    std::vector<Candidate> merged;
    merged.reserve(figures.rows.size() + rows.size());
    std::merge(std::make_move_iterator(figures.rows.begin()), std::make_move_iterator(figures.rows.end()),
               std::make_move_iterator(rows.begin()), std::make_move_iterator(rows.end()), std::back_inserter(merged),
               before);
    figures.rows = std::move(merged);
  }
  if (options.top > 0 && figures.rows.size() > options.top) figures.rows.resize(options.top);
  return figures;
}

}  // namespace brixtel
