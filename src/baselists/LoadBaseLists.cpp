#include "baselists/LoadBaseLists.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "baselists/ColloHeader.h"
#include "baselists/ListEntryCheck.h"
#include "baselists/ListLines.h"
#include "figures/FigureGathering.h"
#include "figures/Measures.h"
#include "io/FileNames.h"
#include "scan/EntryPattern.h"
#include "scan/EntryWords.h"

namespace brixtel {

namespace {

// Looks a collocation up in the type tree of its first letter. A text with no
// tree counts as not found in the text.
ItemTrees::Found look_up(RunContext& ctx, std::string_view text, bool& BAD) {
  BAD = false;
  if (!has_tree(text)) return {};
  return ctx.trees.CHECK_WRD_LIST(ctx.trees.TYPE_TREE_ARRAY[text[0]], text, BAD);
}

// Ties the found, unclaimed type at node to list L and counts it for the
// list: the write of the record as looked up, with its list changed. Returns
// the record as written, valid until the next call on the store.
const ItemRecord& claim(RunContext& ctx, int32_t node, int32_t L) {
  COUNTERS_REC& counters = ctx.state.COUNTERS;
  ItemRecord& type = ctx.store.CHANGE_NODE(node);
  type.WHICH_BASE = L;
  --counters.EXCEPTION_UNIQUE;
  ++counters.BASE_TYPE_FOUND[L];
  ++counters.TYPE_TOTAL;
  counters.BASE_TOKEN_TOTAL[L] += type.FREQ;
  counters.BASE_WORDS_COVERED[L] += int64_t{type.FREQ} * words_in(type.WRD());
  return type;
}

// The form keys that occurred: those that are the text of a record of the
// store (a type the scan counted, or a family). A record walk counts no
// access, and spares the type trees a look-up of every form that never occurred.
std::unordered_set<uint64_t> occurred_forms(RunContext& ctx) {
  std::unordered_set<uint64_t> occurred;
  if (ctx.G_BASETREE.form_keys() == 0) return occurred;
  ctx.store.for_each_record([&](const ItemRecord& record) {
    if (const auto form = ctx.G_BASETREE.form_ref(record.WRD())) occurred.insert(form->id());
  });
  return occurred;
}

void report_used(RunContext& ctx, const char* what, const std::string& text, int32_t LINENUM, int32_t owner) {
  ctx.log.WRITE_MSG(std::string(what) + text + " at " + std::to_string(LINENUM) +
                        " has already been used in basecollo" + std::to_string(owner),
                    "ERROR", 1);
}

}  // namespace

void READBASELISTS(RunContext& ctx) {
  ctx.state.FLAGS.ABORT = false;
  const SearchSet& set = ctx.G_BASETREE;
  if (ctx.forms) {
    ctx.log.WRITE_MSG(" Inflected forms (" + ctx.settings.forms + "): " + std::to_string(set.form_keys()) +
                          " sequences of forms of the entries searched for",
                      "", 0);
    if (set.capped_entries() > 0) ctx.log.WRITE_MSG(capped_forms_note(set.capped_entries(), set.first_capped()), "", 0);
  }
  ListEntryCheck check(ctx.G_VALID_CHARS, ctx.settings);
  for (int32_t N = 1; N <= ctx.G_BASEWRDMAX; ++N) {
    if (!list_active(ctx.state.FLAGS, N)) continue;
    const std::string name = base_list_name(ctx.G_ROOT, N);
    ctx.log.WRITE_MSG(" Reading: " + name, "", 0);
    std::vector<int32_t> numbers;
    bool lone_cr = false;
    std::vector<std::string> lines =
        read_list_lines(resolve_name(name), ctx.G_VALID_CHARS, ctx.settings.text, &numbers, nullptr, &lone_cr);
    if (lone_cr) ctx.log.WRITE_MSG(" Lines of " + name + " end in CR alone, as old Mac editors wrote: read as such", "", 0);
    // Said only of a list that has such entries.
    const std::vector<UnfindableEntry> unfindable = check.check(N, lines, numbers);
    if (!unfindable.empty()) ctx.log.WRITE_MSG(unfindable_line(base_list_name("", N), unfindable), "WARNING", 0);
    INSERT_BASE_WRDS(ctx, std::move(lines), N, &numbers);
  }
}

void INSERT_BASE_WRDS(RunContext& ctx, std::vector<std::string> BASELINES, int32_t WHICH_FILE,
                      const std::vector<int32_t>* numbers) {
  ctx.trees.DEPTH = 0;
  const ParseInput in{BASELINES, ctx.G_VALID_CHARS, ctx.log, numbers};
  for (size_t i = 0; i < BASELINES.size(); ++i) {
    std::string& line = BASELINES[i];
    merge_tab_pairs(line);
    const std::string digits = leading_digits(line);
    bool too_large = false;
    take_family_total(line, &too_large);
    if (too_large) report_too_large(ctx.log, "The family total", in.file_line(static_cast<int32_t>(i + 1)), digits);
  }

  COUNTERS_REC& counters = ctx.state.COUNTERS;
  const int32_t L = WHICH_FILE;
  const auto lines = static_cast<int32_t>(BASELINES.size());
  std::optional<FigureGathering> gather;
  if (ctx.figures.gathering) gather.emplace(ctx.figures, ctx.store.COUNTS, BASELINES.size());
  int32_t LINENUM = 0;
  int64_t COUNT = 0;
  std::string head;
  // The text an entry's hits were counted under, as the search set reads the
  // line the entry was taken from (just before LINENUM).
  const auto counted_as = [&](const std::string& text) {
    return ctx.G_BASETREE.counted_as(BASELINES[static_cast<size_t>(LINENUM - 1)], text);
  };
  PhaseLooks looks(ctx.stop, RunPhase::kLists);
  // A pattern entry (a wildcard or a gap in it) is one entry under its text
  // as written; one that can never be searched for is reported and left out
  // of the search, its line kept.
  EntryWords entry_words(ctx.G_VALID_CHARS, ctx.settings.dialect, ctx.settings.Ignore_Angle,
                         ctx.settings.within_sentences);
  const auto as_pattern = [&](std::string& text) {
    const std::string& line = BASELINES[static_cast<size_t>(LINENUM - 1)];
    if (!may_be_pattern(line)) return;
    const std::optional<EntryPattern> pattern = read_pattern(line, entry_words);
    if (!pattern) return;
    if (!pattern->fault.empty())
      ctx.log.WRITE_MSG("Entry: " + pattern->text + " at line " + std::to_string(in.file_line(LINENUM)) +
                            " is no pattern that can be searched for (" + pattern->fault + "): skipping it",
                        "ERROR ", 1);
    text = pattern->text;
  };
  // With a forms source: the sequences of forms of the entry of line LINENUM - 1.
  const SearchSet& set = ctx.G_BASETREE;
  const auto forms_of_entry = [&] { return ctx.G_BASETREE.forms_of_line(BASELINES[static_cast<size_t>(LINENUM - 1)]); };
  const std::unordered_set<uint64_t> occurred = occurred_forms(ctx);
  // The type a form was counted in, if it occurred.
  const auto form_found = [&](SearchSet::FormRef form, bool& claimed_before) {
    claimed_before = false;
    return occurred.count(form.id()) != 0 ? look_up(ctx, set.text_of(form), claimed_before) : ItemTrees::Found{};
  };
  // Whether a sequence of an entry's forms occurred: an entry is not "not
  // found" while one of its forms was.
  const auto a_form_found = [&](std::span<const SearchSet::FormRef> forms) {
    bool claimed_before = false;
    return std::any_of(forms.begin(), forms.end(),
                       [&](SearchSet::FormRef form) { return form_found(form, claimed_before).node != -1; });
  };
  // The forms of the family's entries, in line order, with the entry as its line has it.
  struct EntryForms {
    std::string entry;
    std::span<const SearchSet::FormRef> forms;
  };
  std::vector<EntryForms> family_forms;
  while (LINENUM < lines && GOT_HEAD_WRD(in, LINENUM, head, COUNT)) {
    looks.step();
    strip_trailing_count(head);
    as_pattern(head);
    const std::span<const SearchSet::FormRef> head_forms = forms_of_entry();
    family_forms.clear();
    if (!head_forms.empty()) family_forms.push_back({head, head_forms});
    const std::string head_counted = counted_as(head);
    bool BAD = false;
    const ItemTrees::Found head_found = look_up(ctx, head_counted, BAD);
    if (BAD) {
      report_used(ctx, "The headword ", head, LINENUM, head_found.WHICH_BASE);
      SKIP_MEMBERS(BASELINES, LINENUM);
      continue;
    }
    ++counters.BASE_FAM_INPUT[L];

    ItemRecord family;  // blank: no head occurrence, no counts
    SparseCounts family_counts;
    if (head_found.node != -1) {
      const ItemRecord& head_type = claim(ctx, head_found.node, L);
      if (gather) gather->claimed(L, head, head_type, head_found.node, true);
      family = head_type;
      family.FAM_COUNT = head_type.FREQ;
      family.COUNTS_KEY = 0;
      family_counts = ctx.store.COUNTS.of(head_type.COUNTS_KEY);
    } else {
      if (gather && !a_form_found(head_forms)) gather->not_found(L, head, head, true);
      family.set_WRD(ctx.store.keep_text(head_counted));
    }
    family.WHICH_BASE = L * OFFSET;

    std::string member;
    while (GOT_MEMBER_WRD(in, LINENUM, member, COUNT)) {
      strip_trailing_count(member);
      as_pattern(member);
      ++counters.BASE_TYPE_INPUT[L];
      const ItemTrees::Found member_found = look_up(ctx, counted_as(member), BAD);
      const std::span<const SearchSet::FormRef> member_forms = forms_of_entry();
      if (!member_forms.empty()) family_forms.push_back({member, member_forms});
      if (member_found.node == -1) {
        if (gather && !a_form_found(member_forms)) gather->not_found(L, head, member, false);
        continue;
      }
      if (BAD) {
        report_used(ctx, "The word ", member, LINENUM, member_found.WHICH_BASE);
        --counters.BASE_TYPE_INPUT[L];
        continue;
      }
      const ItemRecord& member_type = claim(ctx, member_found.node, L);
      if (gather) gather->claimed(L, head, member_type, member_found.node, false);
      family.FAM_COUNT += member_type.FREQ;
      add_counts(family_counts, ctx.store.COUNTS.of(member_type.COUNTS_KEY));
    }

    // The forms that occurred join the family as types of the list, unless
    // an earlier family (or list) claimed them first.
    for (const auto& [entry, forms] : family_forms) {
      for (const SearchSet::FormRef form : forms) {
        const ItemTrees::Found found = form_found(form, BAD);
        if (found.node == -1 || BAD) continue;
        const ItemRecord& form_type = claim(ctx, found.node, L);
        if (gather) gather->claimed(L, head, form_type, found.node, false, entry);
        family.FAM_COUNT += form_type.FREQ;
        add_counts(family_counts, ctx.store.COUNTS.of(form_type.COUNTS_KEY));
      }
    }

    // A head that does not begin with a letter a to z has no family tree: such
    // a family is neither filed nor counted, while its members' claims stand.
    const bool filed = family.FAM_COUNT > 0 && has_tree(head_counted);
    if (gather) gather->family_done(L, head, family.FAM_COUNT, family_counts, filed);
    if (filed) {
      ctx.trees.ADD_TO_FAM_LIST(ctx.trees.FAM_TREE_ARRAY[head_counted[0]], family, ctx.trees.HEIGHT2,
                                std::move(family_counts));
      ++counters.BASE_FAM_FOUND[L];
    }
  }
}

}  // namespace brixtel
