// The words of input files as a profile reads them (the text setting, the
// letter classes, the dialect, "Ignore '<>'", "Within sentences" and "Across
// line ends"), handed on one by one with the points no collocation runs
// across: a line end (across line ends, an empty or blank line), a sentence
// end the tokenizer marks, an empty token. Files are read block by block, so a file of any size is held a few
// megabytes at a time. Used by the candidates run.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/StopRequest.h"
#include "run/RunContext.h"

namespace brixtel {

class WordSink {
 public:
  virtual ~WordSink() = default;
  // The next word and its TextHash hash.
  virtual void word(std::string_view text, uint64_t hash) = 0;
  // No sequence of words runs across this point.
  virtual void boundary() = 0;
};

// Hands the words of file `path` to sink and returns the file's running words
// (as a profile counts them). Looks at ctx.stop between blocks, and tells
// read_so_far, when given, the share of the file's lines read (0 to 1) after
// each block. REQUIRES: ctx.G_VALID_CHARS is filled. Throws IoError,
// StopReached.
int64_t read_corpus_words(RunContext& ctx, const std::string& path, WordSink& sink,
                          const std::function<void(double)>& read_so_far = {});

}  // namespace brixtel
