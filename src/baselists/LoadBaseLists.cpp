#include "baselists/LoadBaseLists.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "baselists/ColloHeader.h"
#include "baselists/ListEntryCheck.h"
#include "baselists/ListLines.h"
#include "figures/FigureGathering.h"
#include "io/FileNames.h"

namespace brixtel {

namespace {

// Looks a collocation up in the type tree of its first letter. A text with no
// tree counts as not found in the text.
NODE_TYPE look_up(RunContext& ctx, const std::string& text, bool& BAD) {
  NODE_TYPE FNODE;
  BAD = false;
  if (has_tree(text)) ctx.trees.CHECK_WRD_LIST(ctx.trees.TYPE_TREE_ARRAY[text[0]], text, BAD, FNODE);
  return FNODE;
}

// Ties a found, unclaimed type to list L and counts it for the list.
void claim(RunContext& ctx, NODE_TYPE& type, int32_t L) {
  COUNTERS_REC& counters = ctx.state.COUNTERS;
  type.WHICH_BASE = L;
  ctx.store.WRITE_NODE(type.INDEX, type);
  --counters.EXCEPTION_UNIQUE;
  ++counters.BASE_TYPE_FOUND[L];
  ++counters.TYPE_TOTAL;
  counters.BASE_TOKEN_TOTAL[L] += type.FREQ;
}

void report_used(RunContext& ctx, const char* what, const std::string& text, int32_t LINENUM, int32_t owner) {
  ctx.log.WRITE_MSG(std::string(what) + text + " at " + std::to_string(LINENUM) +
                        " has already been used in basecollo" + std::to_string(owner),
                    "ERROR", 1);
}

}  // namespace

void READBASELISTS(RunContext& ctx) {
  ctx.state.FLAGS.ABORT = false;
  ListEntryCheck check(ctx.G_VALID_CHARS, ctx.settings);
  for (int32_t N = 1; N <= ctx.G_BASEWRDMAX; ++N) {
    if (!list_active(ctx.state.FLAGS, N)) continue;
    const std::string name = base_list_name(ctx.G_ROOT, N);
    ctx.log.WRITE_MSG(" Reading: " + name, "", 0);
    std::vector<int32_t> numbers;
    std::vector<std::string> lines = read_list_lines(resolve_name(name), ctx.G_VALID_CHARS, ctx.settings.text, &numbers);
    // Said only of a list that has such entries.
    const std::vector<UnfindableEntry> unfindable = check.check(N, lines, numbers);
    if (!unfindable.empty()) ctx.log.WRITE_MSG(unfindable_line(base_list_name("", N), unfindable), "WARNING", 0);
    INSERT_BASE_WRDS(ctx, std::move(lines), N);
  }
}

void INSERT_BASE_WRDS(RunContext& ctx, std::vector<std::string> BASELINES, int32_t WHICH_FILE) {
  ctx.trees.DEPTH = 0;
  for (std::string& line : BASELINES) {
    merge_tab_pairs(line);
    take_family_total(line);
  }

  COUNTERS_REC& counters = ctx.state.COUNTERS;
  const int32_t L = WHICH_FILE;
  const ParseInput in{BASELINES, ctx.G_VALID_CHARS, ctx.log};
  const auto lines = static_cast<int32_t>(BASELINES.size());
  std::optional<FigureGathering> gather;
  if (ctx.figures.gathering) gather.emplace(ctx.figures, ctx.store.LATER_COUNTS, BASELINES.size());
  int32_t LINENUM = 0;
  int32_t COUNT = 0;
  std::string head;
  // The text an entry's hits were counted under, as the search set reads the
  // line the entry was taken from (just before LINENUM).
  const auto counted_as = [&](const std::string& text) {
    return ctx.G_BASETREE.counted_as(BASELINES[static_cast<size_t>(LINENUM - 1)], text);
  };
  PhaseLooks looks(ctx.stop, RunPhase::kLists);
  while (LINENUM < lines && GOT_HEAD_WRD(in, LINENUM, head, COUNT)) {
    looks.step();
    strip_trailing_count(head);
    const std::string head_counted = counted_as(head);
    bool BAD = false;
    NODE_TYPE head_type = look_up(ctx, head_counted, BAD);
    if (BAD) {
      report_used(ctx, "The headword ", head, LINENUM, head_type.WHICH_BASE);
      SKIP_MEMBERS(BASELINES, LINENUM);
      continue;
    }
    ++counters.BASE_FAM_INPUT[L];

    NODE_TYPE family;  // blank: no head occurrence, no counts
    SparseCounts family_later;  // the family's counts of files past MAX_FILES_NUM
    if (head_type.INDEX != -1) {
      claim(ctx, head_type, L);
      if (gather) gather->claimed(L, head, head_type, true);
      family = head_type;
      family.FAM_COUNT = head_type.FREQ;
      family_later = ctx.store.LATER_COUNTS.of(head_type.LATER_KEY);
    } else {
      if (gather) gather->not_found(L, head, head, true);
      family.WRD = head_counted;
    }
    family.WHICH_BASE = L * OFFSET;

    std::string member;
    while (GOT_MEMBER_WRD(in, LINENUM, member, COUNT)) {
      strip_trailing_count(member);
      ++counters.BASE_TYPE_INPUT[L];
      NODE_TYPE member_type = look_up(ctx, counted_as(member), BAD);
      if (member_type.INDEX == -1) {
        if (gather) gather->not_found(L, head, member, false);
        continue;
      }
      if (BAD) {
        report_used(ctx, "The word ", member, LINENUM, member_type.WHICH_BASE);
        --counters.BASE_TYPE_INPUT[L];
        continue;
      }
      claim(ctx, member_type, L);
      if (gather) gather->claimed(L, head, member_type, false);
      family.FAM_COUNT += member_type.FREQ;
      for (int32_t file = 1; file <= MAX_FILES_NUM; ++file) family.COUNTS[file] += member_type.COUNTS[file];
      add_counts(family_later, ctx.store.LATER_COUNTS.of(member_type.LATER_KEY));
    }

    // A head that does not begin with a letter a to z has no family tree: such
    // a family is neither filed nor counted, while its members' claims stand.
    const bool filed = family.FAM_COUNT > 0 && has_tree(head_counted);
    if (filed) {
      ctx.trees.ADD_TO_FAM_LIST(ctx.trees.FAM_TREE_ARRAY[head_counted[0]], family, ctx.trees.HEIGHT2, family_later);
      ++counters.BASE_FAM_FOUND[L];
    }
    if (gather) gather->family_done(L, head, family, family_later, filed);
  }
}

}  // namespace brixtel
