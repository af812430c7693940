// Candidate collocations: every sequence of 2 to 5 words of a corpus that
// passes the thresholds, with its frequency, range and dispersion, how
// strongly its words go together, and the lists that hold it. Sequences are
// counted in bounded memory (SequenceCounter): tallies of a fixed budget,
// sorted runs on scratch files, one merge.
//
// A sequence of n words is measured against its first n - 1 words and its
// last word (for two words: its first word and its second): the merge hands
// out sequences in key order, where the n - 1 words a sequence begins with
// come just before it, so their count is at hand without a second pass.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "run/RunContext.h"

namespace brixtel {

// The measure candidates are ranked by, best first.
enum class CandidateMeasure { kFrequency, kRange, kDp, kMi, kTScore, kLogDice, kLogLikelihood };

struct CandidateOptions {
  int shortest = 2;  // words
  int longest = 5;
  int64_t min_frequency = 5;
  int64_t min_range = 2;  // files
  size_t top = 0;         // the best `top` by `rank_by`; 0 for all that pass
  CandidateMeasure rank_by = CandidateMeasure::kFrequency;
  // The tallies' memory, the sequences' and the single words' together.
  size_t memory_bytes = size_t{512} << 20;
};

struct Candidate {
  std::string text;  // words joined by single blanks
  int32_t n = 0;
  int64_t frequency = 0;
  int64_t range = 0;
  double per_million = 0;
  double dp = 0;
  double mi = 0;
  double t_score = 0;
  double log_dice = 0;
  double log_likelihood = 0;  // two-word sequences only; 0 for longer ones
  std::string in_list;        // the lists that hold it, "" for none
};

struct CandidateFigures {
  std::vector<Candidate> rows;  // ranked: best first, then by text
  int64_t words = 0;            // the corpus's running words
  std::vector<std::string> files;
};

// Reads ctx.host.file_list() with ctx.settings, and the lists for in_list.
// Scratch files go to ctx.work_dir. Throws IoError, StopReached.
// REQUIRES: 1 <= options.shortest <= options.longest.
CandidateFigures find_candidates(RunContext& ctx, const CandidateOptions& options);

// How the rows are ranked: true when a comes before b.
bool ranks_before(const Candidate& a, const Candidate& b, CandidateMeasure measure);

}  // namespace brixtel
