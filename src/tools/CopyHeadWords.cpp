#include "tools/CopyHeadWords.h"

#include <vector>

#include "baselists/ColloHeader.h"
#include "io/FileIdentity.h"
#include "io/FileNames.h"
#include "io/Text.h"
#include "io/TextFile.h"
#include "run/ListsLock.h"
#include "tools/CollocationKey.h"
#include "tools/DecimalText.h"
#include "tools/ListFiles.h"
#include "tools/NormalisedList.h"

namespace brixtel::copy_head_words {

namespace {

// One press of "OK": the dialog's settings and the state the lists share.
class CopyMoveCommand {
 public:
  CopyMoveCommand(RunContext& ctx, const CopyHeadWordsSettings& settings)
      : ctx_(ctx),
        settings_(settings),
        BACTION(trim(settings.FileCopyFrom) == "*"),
        move_mode_(!settings.Copy_Words && !settings.headwrds_only),
        filter_(read_int32(settings.FilterNum).value_or(0)),
        text_(ctx.G_VALID_CHARS, ctx.settings.text) {}

  void run();

 private:
  void SETUSERBASE(const std::string& BASE_NAME);
  // Adds lines to the target; the first write of a run without "Append to
  // file" replaces it instead.
  void write_target(const std::vector<std::string>& lines);
  bool SEARCHUSERBASE(std::string_view DATA1) const { return BASETMP.find(DATA1) != BASETMP.end(); }
  void COPY_MOVE_COLLO(const std::string& BASE_NAME);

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
  const int32_t filter_;  // N of the filter
  const ListText text_;   // how list text is read
  ColloKeySet BASETMP;    // the user list's keys
  std::string FILETO;     // the target file
  bool target_replaced_ = false;  // the target has been written in this run
};

void CopyMoveCommand::run() {
  settle_root(ctx_.G_ROOT);
  const ListsLock lock(ctx_, false);
  ctx_.state.FLAGS.ABORT = !lock.held();
  if (ctx_.state.FLAGS.ABORT) return;
  CUSTOMISELETTERS(ctx_.G_VALID_CHARS, ctx_.G_ROOT, ctx_.settings.dialect, ctx_.settings.text);
  // The user list is read before the target is touched, so a missing user
  // list leaves the target as it was.
  if (!BACTION) SETUSERBASE(ctx_.G_ROOT + settings_.FileCopyFrom + std::string(EXTENSION));
  FILETO = resolve_name(ctx_.G_ROOT + settings_.FileCopyTo + std::string(EXTENSION));
  for (int32_t N = 1; N <= ctx_.G_BASEWRDMAX; ++N)
    COPY_MOVE_COLLO("BaseCollo" + std::to_string(N) + std::string(EXTENSION));
  // The target exists after the command, empty when nothing went to it.
  if (!settings_.dry_run && !target_replaced_ && (!settings_.appendtofile || !file_exists(FILETO)))
    write_target({});
}

void CopyMoveCommand::write_target(const std::vector<std::string>& lines) {
  if (settings_.appendtofile || target_replaced_)
    append_lines(FILETO, lines, settings_.keep_backups);
  else
    replace_file(FILETO, lines, settings_.keep_backups);
  target_replaced_ = true;
}

void CopyMoveCommand::SETUSERBASE(const std::string& BASE_NAME) {
  BASETMP.clear();
  for (const std::string& line : text_.read_lines(resolve_name(BASE_NAME))) {
    // A line without a letter has no key and names no family.
    const std::string key(trim(GETCOLLOCATION(text_.lower(line), text_)));
    if (!key.empty()) BASETMP.insert(key);
  }
}

void CopyMoveCommand::COPY_MOVE_COLLO(const std::string& BASE_NAME) {
  const std::string list_path = resolve_name(ctx_.G_ROOT + BASE_NAME);
  if (!file_exists(list_path)) {
    ctx_.log.WRITE_MSG(BASE_NAME + "doesn't exist!", "ERROR", 1);
    ctx_.state.FLAGS.ABORT = true;  // the command fails, as a missing list is nothing to copy from
    return;
  }
  NormalisedList list = read_normalised_list(list_path, text_);
  const ParseInput in{list.parsed, ctx_.G_VALID_CHARS, ctx_.log};
  // A family that leaves its list reaches the target whole; so does every
  // family when the total decides.
  const bool whole_families = move_mode_ || settings_.usefamilytotal;

  int32_t families_read = 0;
  int32_t families_written = 0;
  int32_t families_taken = 0;
  std::vector<bool> taken(list.parsed.size(), false);
  int32_t LINENUM = 0;
  bool user_answer = true;
  std::vector<std::string> target_lines;
  std::string WRD;
  int32_t FREQ = 0;
  while (static_cast<size_t>(LINENUM) < list.parsed.size() && GOT_HEAD_WRD(in, LINENUM, WRD, FREQ)) {
    if (!BACTION) user_answer = SEARCHUSERBASE(trim(GETCOLLOCATION(WRD, text_)));
    std::vector<int32_t> family_lines{LINENUM - 1};
    ++families_read;
    const std::string head = WRD;
    int64_t TOTFREQ = FREQ;
    bool selected = !settings_.usefamilytotal && passes(FREQ);
    std::vector<std::string> member_lines;
    while (GOT_MEMBER_WRD(in, LINENUM, WRD, FREQ)) {
      family_lines.push_back(LINENUM - 1);
      const bool member_passes = passes(FREQ);
      if (member_passes && !settings_.usefamilytotal) selected = true;
      if (member_passes || whole_families) {
        TOTFREQ += FREQ;
        member_lines.push_back(std::string(2, TAB) + WRD);
      }
    }
    if (settings_.usefamilytotal) selected = passes(TOTFREQ);

    if (user_answer && selected) {
      ++families_written;
      target_lines.push_back(std::to_string(TOTFREQ) + TAB + head);
      if (!settings_.headwrds_only) target_lines.insert(target_lines.end(), member_lines.begin(), member_lines.end());
    }
    if (move_mode_ && selected) {
      // Only the lines read as head and members leave; comments and lines the
      // parser passed over stay where they are.
      for (const int32_t line : family_lines) taken[static_cast<size_t>(line)] = true;
      ++families_taken;
    }
  }

  // With a user list the lists are never changed.
  const bool rewrite = move_mode_ && BACTION;
  if (settings_.dry_run) {
    ctx_.log.WRITE_MSG("Would write " + std::to_string(families_written) + " families out of " +
                           std::to_string(families_read) + " of file " + BASE_NAME + " and remove " +
                           std::to_string(rewrite ? families_taken : 0) + " from it",
                       "", 1);
    return;
  }
  list.remove_taken(taken);
  std::vector<std::string>& rewritten = list.kept;
  if (rewrite) rewritten.emplace_back();  // the rewritten list ends with one empty line
  if (rewrite && same_file(FILETO, list_path)) {
    // The target is this very list: the families taken go to its end in the
    // same replacement, or the replacement would lose them.
    rewritten.insert(rewritten.end(), target_lines.begin(), target_lines.end());
    replace_file(list_path, rewritten, settings_.keep_backups);
    target_replaced_ = true;
  } else {
    // The target holds the families before their list loses them.
    if (!target_lines.empty()) write_target(target_lines);
    if (rewrite) replace_file(list_path, rewritten, settings_.keep_backups);
  }
  ctx_.log.WRITE_MSG("Wrote " + std::to_string(families_written) + " families out of " +
                         std::to_string(families_read) + " of file " + BASE_NAME,
                     "", 1);
}

}  // namespace

void COPYOKCLICK(RunContext& ctx, const CopyHeadWordsSettings& settings) {
  CopyMoveCommand(ctx, settings).run();
}

}  // namespace brixtel::copy_head_words
