#include "tools/CopyHeadWords.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "baselists/ColloHeader.h"
#include "baselists/ListLines.h"
#include "io/FileIdentity.h"
#include "io/FileNames.h"
#include "io/FileReplacement.h"
#include "io/Text.h"
#include "io/TextFile.h"
#include "run/ListsLock.h"
#include "scan/EntryPattern.h"
#include "tools/CollocationKey.h"
#include "tools/DecimalText.h"
#include "tools/ListFiles.h"
#include "tools/NormalisedList.h"
#include "tools/StoppableTool.h"

namespace brixtel::copy_head_words {

namespace {

// A line for the log, held back until the files are replaced.
struct LogEntry {
  std::string text;
  std::string type;
  int32_t count;
};

// A list rewritten in move mode: its name and new lines.
struct ListRewrite {
  std::string path;
  std::vector<std::string> lines;
};

// One press of "OK": the dialog's settings and the state the lists share.
// Every list is read before any file changes; the target and the lists are
// then replaced together, all or none (io/FileReplacement.h).
class CopyMoveCommand {
 public:
  CopyMoveCommand(RunContext& ctx, const CopyHeadWordsSettings& settings)
      : ctx_(ctx),
        settings_(settings),
        BACTION(trim(settings.FileCopyFrom) == "*"),
        move_mode_(!settings.Copy_Words && !settings.headwrds_only),
        filter_(read_int64(settings.FilterNum).value_or(0)),
        text_(ctx.G_VALID_CHARS, ctx.settings.text) {}

  std::vector<ListMoveFigures> run();

 private:
  void SETUSERBASE(const std::string& BASE_NAME);
  bool SEARCHUSERBASE(std::string_view DATA1) const { return BASETMP.find(DATA1) != BASETMP.end(); }
  void COPY_MOVE_COLLO(const std::string& BASE_NAME);
  // Replaces the target and the rewritten lists, then logs what was held back.
  void replace_files();
  void log_held_back(bool errors_only);

  bool passes(int64_t count) const {
    switch (settings_.op) {
      case Operator::greater_than: return count >= filter_;
      case Operator::equal_to: return count == filter_;
      case Operator::less_than: return count < filter_;
    }
    return false;
  }

  RunContext& ctx_;
  const CopyHeadWordsSettings& settings_;
  const bool BACTION;    // no user list: every family is a candidate
  const bool move_mode_;  // the families taken leave their lists
  const int64_t filter_;  // N of the filter
  const ListText text_;   // how list text is read
  ColloKeySet BASETMP;    // the user list's keys
  std::string FILETO;     // the target file
  std::vector<std::string> target_lines_;  // the families written, list after list
  std::vector<ListRewrite> rewrites_;
  std::vector<LogEntry> held_back_;
  std::vector<ListMoveFigures> figures_;
};

std::vector<ListMoveFigures> CopyMoveCommand::run() {
  settle_root(ctx_.G_ROOT);
  const ListsLock lock(ctx_, false);
  ctx_.state.FLAGS.ABORT = !lock.held();
  if (ctx_.state.FLAGS.ABORT) return {};
  CUSTOMISELETTERS(ctx_.G_VALID_CHARS, ctx_.G_ROOT, ctx_.settings.dialect, ctx_.settings.text);
  if (!BACTION) SETUSERBASE(ctx_.G_ROOT + settings_.FileCopyFrom + std::string(EXTENSION));
  FILETO = resolve_name(ctx_.G_ROOT + settings_.FileCopyTo + std::string(EXTENSION));
  for (int32_t N = 1; N <= ctx_.G_BASEWRDMAX; ++N)
    COPY_MOVE_COLLO("BaseCollo" + std::to_string(N) + std::string(EXTENSION));
  if (settings_.dry_run)
    log_held_back(false);
  else
    replace_files();
  return figures_;
}

void CopyMoveCommand::replace_files() {
  try {
    ReplacementSet files;
    // The target first: should the system go down half-way through the
    // renames, the families taken are found twice rather than not at all.
    const auto target_list = std::find_if(rewrites_.begin(), rewrites_.end(),
                                          [&](const ListRewrite& list) { return same_file(FILETO, list.path); });
    if (target_list != rewrites_.end()) {
      // The target is a list being rewritten: the families go to its end.
      target_list->lines.insert(target_list->lines.end(), target_lines_.begin(), target_lines_.end());
    } else if (!target_lines_.empty() || !settings_.appendtofile || !file_exists(FILETO)) {
      // The target exists after the command, empty when nothing went to it.
      const bool append = settings_.appendtofile && file_exists(FILETO);
      add_replacement(files, FILETO, append ? read_file(FILETO) : std::string(), target_lines_);
    }
    for (const ListRewrite& list : rewrites_) add_replacement(files, list.path, "", list.lines);
    ctx_.stop.check();
    files.commit(settings_.keep_backups);
  } catch (...) {
    log_held_back(true);
    throw;
  }
  log_held_back(false);
}

void CopyMoveCommand::log_held_back(bool errors_only) {
  for (const LogEntry& entry : held_back_)
    if (!errors_only || entry.type == "ERROR") ctx_.log.WRITE_MSG(entry.text, entry.type, entry.count);
  held_back_.clear();
}

void CopyMoveCommand::SETUSERBASE(const std::string& BASE_NAME) {
  BASETMP.clear();
  for (const std::string& line : text_.read_lines(resolve_name(BASE_NAME))) {
    // A line without a letter has no key and names no family.
    const std::string key(trim(entry_key(text_.lower(line), text_)));
    if (!key.empty()) BASETMP.insert(key);
  }
}

void CopyMoveCommand::COPY_MOVE_COLLO(const std::string& BASE_NAME) {
  const std::string list_path = resolve_name(ctx_.G_ROOT + BASE_NAME);
  if (!file_exists(list_path)) {
    held_back_.push_back({BASE_NAME + "doesn't exist!", "ERROR", 1});
    ctx_.state.FLAGS.ABORT = true;  // the command fails, as a missing list is nothing to copy from
    return;
  }
  NormalisedList list = read_normalised_list(list_path, text_);
  const ParseInput in{list.parsed, ctx_.G_VALID_CHARS, ctx_.log};
  // A family that leaves its list reaches the target whole; so does every
  // family when the total decides.
  const bool whole_families = move_mode_ || settings_.usefamilytotal;

  ListMoveFigures figures{BASE_NAME};
  std::vector<bool> taken(list.parsed.size(), false);
  int32_t LINENUM = 0;
  bool user_answer = true;
  std::string WRD;
  int64_t FREQ = 0;
  while (static_cast<size_t>(LINENUM) < list.parsed.size() && GOT_HEAD_WRD(in, LINENUM, WRD, FREQ)) {
    ctx_.stop.check();
    // A pattern entry keeps its text as written, which the letters alone would cut.
    const std::optional<std::string> head_pattern = pattern_text(list.parsed[static_cast<size_t>(LINENUM - 1)]);
    if (head_pattern) WRD = *head_pattern + " " + std::to_string(FREQ);
    if (!BACTION) user_answer = SEARCHUSERBASE(head_pattern ? *head_pattern : trim(GETCOLLOCATION(WRD, text_)));
    std::vector<int32_t> family_lines{LINENUM - 1};
    ++figures.families_read;
    const std::string head = WRD;
    int64_t TOTFREQ = FREQ;
    bool selected = !settings_.usefamilytotal && passes(FREQ);
    std::vector<std::string> member_lines;
    while (GOT_MEMBER_WRD(in, LINENUM, WRD, FREQ)) {
      family_lines.push_back(LINENUM - 1);
      if (const std::optional<std::string> pattern = pattern_text(list.parsed[static_cast<size_t>(LINENUM - 1)]))
        WRD = *pattern + " " + std::to_string(FREQ);
      const bool member_passes = passes(FREQ);
      if (member_passes && !settings_.usefamilytotal) selected = true;
      if (member_passes || whole_families) {
        TOTFREQ = capped_count_sum(TOTFREQ, FREQ);
        member_lines.push_back(std::string(2, TAB) + WRD);
      }
    }
    if (settings_.usefamilytotal) selected = passes(TOTFREQ);

    if (user_answer && selected) {
      ++figures.families_written;
      target_lines_.push_back(std::to_string(TOTFREQ) + TAB + head);
      if (!settings_.headwrds_only) target_lines_.insert(target_lines_.end(), member_lines.begin(), member_lines.end());
    }
    if (move_mode_ && selected) {
      // Only the lines read as head and members leave; comments and lines the
      // parser passed over stay where they are.
      for (const int32_t line : family_lines) taken[static_cast<size_t>(line)] = true;
      ++figures.families_removed;
    }
  }

  // With a user list the lists are never changed.
  const bool rewrite = move_mode_ && BACTION;
  if (!rewrite) figures.families_removed = 0;
  figures_.push_back(figures);
  if (settings_.dry_run) {
    held_back_.push_back({"Would write " + std::to_string(figures.families_written) + " families out of " +
                              std::to_string(figures.families_read) + " of file " + BASE_NAME + " and remove " +
                              std::to_string(figures.families_removed) + " from it",
                          "", 1});
    return;
  }
  if (rewrite) {
    list.remove_taken(taken);
    list.kept.emplace_back();  // the rewritten list ends with one empty line
    rewrites_.push_back({list_path, std::move(list.kept)});
  }
  held_back_.push_back({"Wrote " + std::to_string(figures.families_written) + " families out of " +
                            std::to_string(figures.families_read) + " of file " + BASE_NAME,
                        "", 1});
}

}  // namespace

std::vector<ListMoveFigures> COPYOKCLICK(RunContext& ctx, const CopyHeadWordsSettings& settings) {
  std::vector<ListMoveFigures> figures;
  run_stoppable(ctx, [&] { figures = CopyMoveCommand(ctx, settings).run(); });
  return figures;
}

}  // namespace brixtel::copy_head_words
