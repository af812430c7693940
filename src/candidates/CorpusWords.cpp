#include "candidates/CorpusWords.h"

#include <algorithm>

#include "io/InputText.h"
#include "scan/BlockLayout.h"
#include "scan/InputLines.h"
#include "scan/Tokenizer.h"
#include "scan/Tokens.h"

namespace brixtel {

namespace {

constexpr std::string_view kFullStopToken = ".";

// The tokens of a line or a piece of one, to the sink.
void hand_on(const Tokens& tokens, WordSink& sink) {
  for (size_t i = 0; i < tokens.size(); ++i) {
    const std::string_view text = tokens.text(i);
    if (text.empty() || text == kFullStopToken)
      sink.boundary();
    else
      sink.word(text, tokens.hash(i));
  }
}

}  // namespace

int64_t read_corpus_words(RunContext& ctx, const std::string& path, WordSink& sink,
                          const std::function<void(double)>& read_so_far) {
  const RunSettings& settings = ctx.settings;
  Tokenizer tokenizer(ctx.G_VALID_CHARS, settings.dialect, settings.Ignore_Angle, settings.within_sentences);
  // Across line ends, only an empty line or one of blanks ends a stretch.
  const auto line_ended = [&](std::string_view line) {
    if (!settings.across_lines || blank_line(line)) sink.boundary();
  };
  InputText text(path, settings.text);
  Tokens tokens;
  std::string block;
  int64_t words = 0;
  bool continues = false;  // the block before ended inside a line
  int64_t lines_read = 0;
  sink.boundary();
  while (text.next(block)) {
    ctx.stop.check(RunPhase::kCandidates);
    const std::vector<std::string_view> lines = split_input_lines(block);
    const bool open = text.line_open();
    size_t first = 0;
    if (continues || open) {
      // A line longer than a block comes in pieces, the first line of a block.
      if (!continues) tokenizer.start_line(false);
      tokens.clear();
      words += tokenizer.add_piece(lines.empty() ? std::string_view() : lines[0], !open, tokens);
      hand_on(tokens, sink);
      if (!open) line_ended(lines.empty() ? std::string_view() : lines[0]);
      first = 1;
    }
    for (size_t i = first; i < lines.size(); ++i) {
      words += tokenizer.split(lines[i], tokens);
      hand_on(tokens, sink);
      line_ended(lines[i]);
    }
    continues = open;
    if (read_so_far) {
      lines_read += static_cast<int64_t>(lines.size()) - (open ? 1 : 0);
      read_so_far(text.lines() > 0 ? std::min(1.0, static_cast<double>(lines_read) / static_cast<double>(text.lines()))
                                   : 1.0);
    }
  }
  sink.boundary();
  return words;
}

}  // namespace brixtel
