#include "tools/DuplicateRemoval.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "baselists/ColloHeader.h"
#include "run/RunLock.h"
#include "scan/CharClasses.h"
#include "scan/EntryPattern.h"
#include "scan/EntryWords.h"
#include "io/FileIdentity.h"
#include "io/FileNames.h"
#include "io/FileReplacement.h"
#include "io/Text.h"
#include "io/TextDecoding.h"
#include "io/TextFile.h"
#include "tools/CollocationKey.h"
#include "tools/DecimalText.h"
#include "tools/StoppableTool.h"
#include "io/PathText.h"

namespace brixtel {

namespace {

// Begins the key of a line compared by its text: no entry's words hold it.
constexpr char kTextKeyMark = '\x01';

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A list line taken apart for the cleaned copy.
struct SplitLine {
  std::string_view prefix;       // leading digits and TABs: a family total, indentation
  std::string_view collocation;  // what the key is taken from
  int64_t number = 0;            // value of the trailing number; 0 without one
};

// A trailing digit run counts only when it reads as a number together with
// the character in front of it (a space, TAB or sign; nothing when the run
// starts the line). Otherwise, as in "abc5", the line keeps its text whole.
SplitLine split_line(std::string_view line) {
  SplitLine out;
  size_t prefix_end = 0;
  while (prefix_end < line.size() && (is_digit(line[prefix_end]) || line[prefix_end] == TAB)) ++prefix_end;
  out.prefix = line.substr(0, prefix_end);
  out.collocation = line;

  size_t digits = line.size();
  while (digits > 0 && is_digit(line[digits - 1])) --digits;
  if (digits == line.size()) return out;
  const size_t front = digits == 0 ? 0 : digits - 1;
  const std::optional<int64_t> value = read_int64(line.substr(front));
  if (!value) return out;
  out.number = *value;
  out.collocation = front > prefix_end ? line.substr(prefix_end, front - prefix_end) : std::string_view();
  return out;
}

// The key a line is compared by: the words of its entry as a run reads
// them, so "Well-known fact" repeats "well known fact"; for a comment or a
// line without words, its text as written, marked apart from every entry;
// for a pattern entry, its text as written, so "decision* making" repeats
// no "decision making".
std::string key_of(const std::string& line, const SplitLine& parts, EntryWords& words) {
  if (is_comment(line)) return std::string(1, kTextKeyMark) + std::string(trim(parts.collocation));
  if (const std::optional<EntryPattern> pattern = read_pattern(line, words))
    return std::string(1, kTextKeyMark) + pattern->text;
  if (!words.entry_of(line).empty()) return std::string(words.words());
  return std::string(1, kTextKeyMark) + std::string(trim(parts.collocation));
}

// Written prefix ("0" when empty), TAB, collocation part, space, number.
std::string output_form(const SplitLine& parts) {
  std::string out(parts.prefix.empty() ? std::string_view("0") : parts.prefix);
  out.push_back(TAB);
  out.append(parts.collocation);
  out.push_back(' ');
  out.append(std::to_string(parts.number));
  return out;
}

// The cleaned copy, held by family until every list has been read: the
// members of a repeated head join the family that kept its first occurrence.
class CleanedLists {
 public:
  // A line that is not a member begins a family; a member joins the current
  // one (or begins one of its own before a list's first head).
  size_t add(std::string line, bool member) {
    if (!member || !in_family_) families_.emplace_back();
    in_family_ = true;
    families_.back().push_back(std::move(line));
    return families_.size() - 1;
  }
  void append_to(size_t family, std::string line) { families_[family].push_back(std::move(line)); }
  void end_list() { in_family_ = false; }

  void write(TextWriter& out) const {
    for (const std::vector<std::string>& family : families_)
      for (const std::string& line : family) out.write_line(line);
  }

 private:
  std::vector<std::vector<std::string>> families_;
  bool in_family_ = false;
};

// The outputs, each replaced whole once every list has been read, so a
// failed or stopped command leaves those of the one before as they were.
class Outputs {
 public:
  TextWriter& add(const RunContext& ctx, const char* name) {
    const std::string path = ctx.scratch_path(name);
    // On Windows another spelling is the same file, which the output replaces.
    if (const std::string found = resolve_name(path); found != path && !same_file(found, path))
      stale_names_.push_back(found);
    return files_.add(path).out();
  }

  void commit() {
    files_.commit(false);
    // An output found under another spelling of its name gives way to it.
    std::error_code ignored;
    for (const std::string& stale : stale_names_) std::filesystem::remove(fs_path(stale), ignored);
  }

 private:
  ReplacementSet files_;
  std::vector<std::string> stale_names_;
};

void remove_duplicates(RunContext& ctx) {
  // The three outputs have fixed names in the work folder, as a run's scratch files do.
  const RunLock lock(ctx);
  FLAGS_REC& flags = ctx.state.FLAGS;
  flags.ABORT = !lock.held();
  if (flags.ABORT) return;
  flags.BASEONE = ctx.settings.Basewrd1_on;
  flags.BASETWO = ctx.settings.Basewrd2_on;
  flags.BASETHREE = ctx.settings.Basewrd3_on;
  int32_t REMOVE_COUNT = 0;
  int32_t merged_members = 0;  // members of a repeated head that joined the family kept

  Outputs out;
  TextWriter& new_file = out.add(ctx, "BaseCollo_new.txt");
  TextWriter& org_file = out.add(ctx, "BaseCollo_org.txt");
  TextWriter& dup_file = out.add(ctx, "BaseCollo_dup.txt");
  ctx.log.WRITE_MSG("start remove duplicate collocations:::", "", -1);

  // Lines are the same collocation when a run reads the same words in them.
  CUSTOMISELETTERS(ctx.G_VALID_CHARS, ctx.G_ROOT, ctx.settings.dialect, ctx.settings.text);
  EntryWords words(ctx.G_VALID_CHARS, ctx.settings.dialect, ctx.settings.Ignore_Angle, ctx.settings.within_sentences);
  // Each key kept, with the family of the cleaned copy it was kept in.
  std::map<std::string, size_t, ColloOrder> kept;
  CleanedLists cleaned;
  for (int32_t N = 1; N <= ctx.G_BASEWRDMAX; ++N) {
    if (!list_active(flags, N)) continue;
    const std::vector<std::string> lines =
        read_text_lines(resolve_name(base_list_name(ctx.G_ROOT, N)), LineEnds::kList, ctx.settings.text);
    cleaned.end_list();
    // While the members of a repeated head are read: the family they join.
    constexpr size_t kNoFamily = static_cast<size_t>(-1);
    size_t joining = kNoFamily;
    for (const std::string& line : lines) {
      ctx.stop.check();
      org_file.write_line(line);
      if (is_blank(line)) continue;
      const SplitLine parts = split_line(line);
      const bool member = line.front() == TAB;
      if (!member) joining = kNoFamily;
      const std::string key = key_of(line, parts, words);
      const auto first = kept.find(key);
      if (first == kept.end()) {
        if (joining != kNoFamily) {
          ++merged_members;
          cleaned.append_to(joining, output_form(parts));
        }
        kept.emplace(key, joining != kNoFamily ? joining : cleaned.add(output_form(parts), member));
      } else {
        ++REMOVE_COUNT;
        if (!member) joining = first->second;
        dup_file.write_line(output_form(parts));
      }
    }
  }
  ctx.stop.check();
  cleaned.write(new_file);
  out.commit();

  ctx.log.WRITE_MSG("total removed collocations:::" + std::to_string(REMOVE_COUNT), "", -1);
  if (merged_members > 0)
    ctx.log.WRITE_MSG("members of a repeated head added to the family kept:::" + std::to_string(merged_members), "",
                      -1);
  ctx.log.WRITE_MSG("Finish remove duplicate collocations:::", "", -1);
}

}  // namespace

void CLEANCOLLOCATIONS(RunContext& ctx) {
  run_stoppable(ctx, [&] { remove_duplicates(ctx); });
}

}  // namespace brixtel
