/*
 * Copies the head collocations of one list, with their counts, to the end of another file.
 * COPYOKCLICK runs make_head_list under the stop handling; that checks the names and takes the
 * lists' lock before it reads anything, turns lines into ParsedLine values and gathers the heads
 * in memory. The target is touched only after all reading is done, and an early refusal leaves
 * ABORT set.
 */
#include "tools/MakeHeadWords.h"

#include <vector>

#include "baselists/ColloHeader.h"
#include "io/FileIdentity.h"
#include "io/FileNames.h"
#include "io/Text.h"
#include "io/TextFile.h"
#include "run/ListsLock.h"
#include "tools/CollocationKey.h"
#include "tools/ListFiles.h"
#include "tools/StoppableTool.h"

namespace brixtel::make_head_words {

// Walks back until a letter ends at start, or to 0 when there is none, then keeps the digits and
// drops the rest: "take part 1,234" gives "1234", and "take part" gives an empty string.
std::string GETFREQ(std::string_view S, const ListText& text) {
  size_t start = S.size();
  while (start > 0 && text.letter_before(S, start) == 0) --start;
  std::string digits;
  for (size_t i = start; i < S.size(); ++i)
    if (S[i] >= '0' && S[i] <= '9') digits.push_back(S[i]);
  return digits;
}

ParsedLine PARSE_BASE_LINE(std::string_view LINE, const ListText& text) {
  ParsedLine out;
  out.MEMBER = !LINE.empty() && (LINE.front() == TAB || LINE.front() == SPACE || LINE.front() == STAR);
  const std::string lower = text.lower(LINE);
  const std::string collocation = entry_key(lower, text);
  // A line without a letter has no collocation and is passed over.
  out.GOOD_LINE = !collocation.empty();
  if (!out.GOOD_LINE) return out;
  out.WRD = collocation + " " + GETFREQ(lower, text);
  // The cut takes from the end, so a very long collocation loses digits of its count, or all of
  // them.
  out.WRD.resize(text.fit(out.WRD, MAX_WRD_LENGTH));
  return out;
}

namespace {

void make_head_list(RunContext& ctx, const MakeHeadWordsSettings& settings) {
  settle_root(ctx.G_ROOT);
  ctx.state.FLAGS.ABORT = false;
  const std::string from_name = ctx.G_ROOT + settings.FileCopyFrom + std::string(EXTENSION);
  const std::string to_name = ctx.G_ROOT + settings.FileCopyTo + std::string(EXTENSION);
  if (!file_exists_nocase(from_name)) {
    ctx.log.WRITE_MSG(from_name + "doesn't exist!", "ERROR", 1);
    ctx.state.FLAGS.ABORT = true;  // the command fails: there is no list to read
    return;
  }
  const std::string source_file = resolve_name(from_name);
  const std::string target_file = resolve_name(to_name);
  if (same_file(source_file, target_file)) {
    // The heads would be added to the very list they are read from.
    const std::string message = "The head list " + to_name + " is the list " + from_name + " itself, cannot run";
    ctx.log.WRITE_MSG(message, "ERROR", 0);
    ctx.host.show_message(message);
    ctx.state.FLAGS.ABORT = true;
    return;
  }
  // Stays in scope to the end, so reading the list and replacing the target fall under one lock.
  const ListsLock lock(ctx, false);
  ctx.state.FLAGS.ABORT = !lock.held();
  if (ctx.state.FLAGS.ABORT) return;

  const ListText text(ctx.G_VALID_CHARS, ctx.settings.text);
  std::vector<std::string> heads;
  for (std::string line : text.read_lines(source_file)) {
    ctx.stop.check();
    // Lines are read as short texts: the cut comes before any test.
    line.resize(text.fit(line, MAX_WRD_LENGTH));
    if (line.empty() || line.front() == HASH) continue;
    const ParsedLine parsed = PARSE_BASE_LINE(line, text);
    if (!parsed.GOOD_LINE || parsed.MEMBER) continue;
    heads.push_back(parsed.WRD);
  }
  ctx.stop.check();
  // Heads are not compared with the old content, so a second run adds them all again.
  append_lines(target_file, heads, false);
  ctx.log.WRITE_MSG("Wrote " + std::to_string(heads.size()) + " Headwords to file " + to_name, "", 1);
}

}  // namespace

void COPYOKCLICK(RunContext& ctx, const MakeHeadWordsSettings& settings) {
  run_stoppable(ctx, [&] { make_head_list(ctx, settings); });
}

}  // namespace brixtel::make_head_words
