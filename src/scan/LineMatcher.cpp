#include "scan/LineMatcher.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "io/IoError.h"
#include "io/Text.h"
#include "io/TextFile.h"
#include "scan/InputLines.h"
#include "scan/TextHash.h"
#include "scan/Tokenizer.h"

namespace brixtel {

namespace {

constexpr size_t kMaxWrd = MAX_WRD_LENGTH;
constexpr size_t kUncut = std::numeric_limits<size_t>::max();
constexpr size_t kWindowTail = 9;  // tokens after the start token: candidates of 2 to 10 words
constexpr std::string_view kFullStopToken = ".";

struct FileTotals {
  int32_t TOTAL_LINES = 0;
  int32_t TOTAL_WORDS = 0;
  int32_t TOTAL_COLLOS = 0;
};

// A candidate text built from tokens, with its TextHash hash kept up to date.
struct Candidate {
  void assign(const Tokens& tokens, size_t i) {
    text.assign(tokens.text(i));
    hash = tokens.hash(i);
  }
  void assign(const Candidate& other) {
    text.assign(other.text);
    hash = other.hash;
  }
  // Appends " " + token k; bytes beyond cap are dropped.
  void extend(const Tokens& tokens, size_t k, size_t cap) {
    const std::string_view token = tokens.text(k);
    if (text.size() + 1 + token.size() <= cap) {
      hash = hash_join(hash, tokens.hash(k), token.size());
      text.push_back(' ');
      text.append(token);
      return;
    }
    if (text.size() < cap) {
      text.push_back(' ');
      hash = hash_byte(hash, ' ');
    }
    const std::string_view kept = token.substr(0, cap - text.size());
    hash = hash_text(hash, kept);
    text.append(kept);
  }

  std::string text;
  uint64_t hash = 0;
};

// The line matcher CLEANDATA of one input file: each line is matched
// completely, in file order, when it is handed over.
class LineMatcher {
 public:
  LineMatcher(RunContext& ctx, FileTotals& totals)
      : ctx_(ctx),
        set_(ctx.G_BASETREE),
        totals_(totals),
        tokenizer_(ctx.G_VALID_CHARS, ctx.settings.dialect, ctx.settings.Ignore_Angle),
        count_slot_(ctx.settings.BatchFiles ? 1 : ctx.state.G_FILENUM) {}

  void CLEANDATA(std::string_view line) {
    totals_.TOTAL_WORDS += tokenizer_.split(line, tokens_);
    match();
  }

 private:
  // At each start position the longest listed candidate within the window is
  // counted, and the tokens it covers are stepped over.
  void match() {
    const size_t n = tokens_.size();
    int32_t skip = 0;  // S
    for (size_t j = 0; j < n; ++j) {
      if (skip > 0) {
        --skip;
        continue;
      }
      if (!worth_trying(j)) continue;
      wrd_.assign(tokens_, j);
      const size_t last = std::min(j + kWindowTail, n - 1);
      for (size_t k = j + 1; k <= last; ++k) {
        // A full stop ends the window; scanning goes on at the next start
        // position, so collocations after the start token are still found.
        if (tokens_.text(k) == kFullStopToken) break;
        wrd_.extend(tokens_, k, kMaxWrd);
        const uint8_t flags = set_.lookup(wrd_.hash, wrd_.text);
        if (!(flags & SearchSet::kListed)) {
          // Every longer candidate begins with WRD and a blank, unless WRD is
          // already cut, when it stays as it is.
          if (wrd_.text.size() < kMaxWrd && !(flags & SearchSet::kBeginsEntry)) break;
          continue;
        }
        if ((flags & SearchSet::kBeginsEntry) && longer_listed(k + 1, last)) continue;
        skip = accept();
        break;
      }
    }
  }

  // False when the window at j would find nothing: it has no second token,
  // or its first candidate, uncut, is neither listed nor the beginning of a
  // listed text, so the window loop would end at once. Checked on the hashes
  // alone, as this is the fate of most start positions.
  bool worth_trying(size_t j) const {
    if (j + 1 == tokens_.size()) return false;
    const std::string_view next = tokens_.text(j + 1);
    if (next == kFullStopToken) return false;
    if (tokens_.text(j).size() + 1 + next.size() > kMaxWrd) return true;
    return set_.may_contain(hash_join(tokens_.hash(j), tokens_.hash(j + 1), next.size()));
  }

  // Whether WRD + " " + T[from] ... up to T[last] is listed for some end; the
  // look-ahead text is not cut and does not stop at full-stop tokens.
  bool longer_listed(size_t from, size_t last) {
    ahead_.assign(wrd_);
    for (size_t m = from; m <= last; ++m) {
      ahead_.extend(tokens_, m, kUncut);
      const uint8_t flags = set_.lookup(ahead_.hash, ahead_.text);
      if (flags & SearchSet::kListed) return true;
      if (!(flags & SearchSet::kBeginsEntry)) return false;
    }
    return false;
  }

  // Counts WRD for the current input file and returns the number of tokens it
  // covers after its start token. WRD equals a listed text, which begins and
  // ends with a letter a-z: it needs no trimming and its letter has a tree.
  int32_t accept() {
    const std::string& WRD = wrd_.text;
    const auto covered = static_cast<int32_t>(std::count(WRD.begin(), WRD.end(), ' '));
    try {
      ctx_.trees.ADD_TO_WRD_LIST(ctx_.trees.TYPE_TREE_ARRAY[WRD[0]], WRD, ctx_.trees.HEIGHT1, NOT_BASE_WRD,
                                 count_slot_);
    } catch (const IoError&) {
      ctx_.log.WRITE_MSG("ERROR Collocation:::" + WRD, "", 1);
      return covered;
    }
    ++totals_.TOTAL_COLLOS;
    ++ctx_.state.COUNTERS.TOTAL_COUNT;
    return covered;
  }

  RunContext& ctx_;
  const SearchSet& set_;
  FileTotals& totals_;
  Tokenizer tokenizer_;
  const int32_t count_slot_;
  Tokens tokens_;
  Candidate wrd_;    // WRD
  Candidate ahead_;  // X, the look-ahead text
};

// I / total x 100, rounded to the nearest integer, halves to even.
int progress_percent(int64_t i, int64_t total) {
  const int64_t scaled = i * 100;
  int64_t quotient = scaled / total;
  const int64_t twice_rest = 2 * (scaled % total);
  if (twice_rest > total || (twice_rest == total && quotient % 2 == 1)) ++quotient;
  return static_cast<int>(quotient);
}

}  // namespace

void PROCESS_FILE(RunContext& ctx, const std::string& FN) {
  ctx.G_BASETREE.SETCOLLOLINES(ctx.G_ROOT, ctx.G_BASEWRDMAX, ctx.state.FLAGS);
  FileTotals totals;
  const std::string text = read_file(FN);
  const std::vector<std::string_view> lines = split_input_lines(text);
  totals.TOTAL_LINES = static_cast<int32_t>(lines.size());
  ctx.log.add_pane_line("Start" + std::string(55, '.'));

  LineMatcher matcher(ctx, totals);
  int last_percent = -1;
  for (int32_t I = 1; I <= totals.TOTAL_LINES; ++I) {
    matcher.CLEANDATA(lines[static_cast<size_t>(I - 1)]);
    if (I % G_BLOCKSIZE == 0) ctx.log.add_pane_line("Line: " + std::to_string(I));
    // The bar only moves when its value changes.
    const int percent = progress_percent(I, totals.TOTAL_LINES);
    if (percent != last_percent) ctx.host.set_progress(percent);
    last_percent = percent;
  }

  ctx.state.WHOLE_LINES += totals.TOTAL_LINES;
  ctx.state.WHOLE_WORDS += totals.TOTAL_WORDS;
  ctx.state.WHOLE_COLLOS += totals.TOTAL_COLLOS;
  if (ctx.OUTFILE && ctx.OUTFILE->is_open()) ctx.OUTFILE->end_line();
  ctx.log.WRITE_MSG("Input File Name: " + FN, "", 0);
  ctx.log.WRITE_MSG("\tNumber of lines: " + format_grouped(totals.TOTAL_LINES), "", 0);
  ctx.log.WRITE_MSG("\tNumber of words: " + format_grouped(totals.TOTAL_WORDS), "", 0);
  ctx.log.WRITE_MSG("\tNumber of collocations: " + format_grouped(totals.TOTAL_COLLOS), "", 0);
}

}  // namespace brixtel
