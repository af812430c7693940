#include "tools/DuplicateRemoval.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "baselists/ColloHeader.h"
#include "run/RunLock.h"
#include "scan/CharClasses.h"
#include "scan/EntryWords.h"
#include "io/FileNames.h"
#include "io/FileReplacement.h"
#include "io/Text.h"
#include "io/TextDecoding.h"
#include "io/TextFile.h"
#include "tools/CollocationKey.h"
#include "tools/DecimalText.h"
#include "tools/StoppableTool.h"

namespace brixtel {

namespace {

// Begins the line of a member dropped with its repeated head in the
// duplicates: the line reads as a comment, should the file become a list.
constexpr std::string_view kDroppedMemberMark = "# dropped with its head:";

// Begins the key of a line compared by its text: no entry's words hold it.
constexpr char kTextKeyMark = '\x01';

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// A list line taken apart for the cleaned copy.
struct SplitLine {
  std::string_view prefix;       // leading digits and TABs: a family total, indentation
  std::string_view collocation;  // what the key is taken from
  int32_t number = 0;            // value of the trailing number; 0 without one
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
  const std::optional<int32_t> value = read_int32(line.substr(front));
  if (!value) return out;
  out.number = *value;
  out.collocation = front > prefix_end ? line.substr(prefix_end, front - prefix_end) : std::string_view();
  return out;
}

// The key a line is compared by: the words of its entry as a run reads
// them, so "Well-known fact" repeats "well known fact"; for a comment or a
// line without words, its text as written, marked apart from every entry.
std::string key_of(const std::string& line, const SplitLine& parts, EntryWords& words) {
  if (!is_comment(line) && !words.entry_of(line).empty()) return std::string(words.words());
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

// The outputs, each replaced whole once every list has been read, so a
// failed or stopped command leaves those of the one before as they were.
class Outputs {
 public:
  TextWriter& add(const RunContext& ctx, const char* name) {
    const std::string path = ctx.scratch_path(name);
    if (const std::string found = resolve_name(path); found != path) stale_names_.push_back(found);
    return files_.add(path).out();
  }

  void commit() {
    files_.commit(false);
    // An output found under another spelling of its name gives way to it.
    std::error_code ignored;
    for (const std::string& stale : stale_names_) std::filesystem::remove(stale, ignored);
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
  int32_t dropped_members = 0;  // member lines that left with their repeated head

  Outputs out;
  TextWriter& new_file = out.add(ctx, "BaseCollo_new.txt");
  TextWriter& org_file = out.add(ctx, "BaseCollo_org.txt");
  TextWriter& dup_file = out.add(ctx, "BaseCollo_dup.txt");
  ctx.log.WRITE_MSG("start remove duplicate collocations:::", "", -1);

  // Lines are the same collocation when a run reads the same words in them.
  CUSTOMISELETTERS(ctx.G_VALID_CHARS, ctx.G_ROOT, ctx.settings.dialect, ctx.settings.text);
  EntryWords words(ctx.G_VALID_CHARS, ctx.settings.dialect, ctx.settings.Ignore_Angle, ctx.settings.within_sentences);
  ColloKeySet seen;
  for (int32_t N = 1; N <= ctx.G_BASEWRDMAX; ++N) {
    if (!list_active(flags, N)) continue;
    const std::vector<std::string> lines =
        read_text_lines(resolve_name(base_list_name(ctx.G_ROOT, N)), LineEnds::kLfOrCrLf, ctx.settings.text);
    bool BDELHEAD = false;  // true while the members of a repeated head are dropped
    for (const std::string& line : lines) {
      ctx.stop.check();
      org_file.write_line(line);
      if (is_blank(line)) continue;
      const SplitLine parts = split_line(line);
      if (BDELHEAD && line.front() == TAB) {
        // Not a repeat itself: marked, so the duplicates show every line dropped.
        ++dropped_members;
        dup_file.write_line(std::string(kDroppedMemberMark) + output_form(parts));
        continue;
      }
      const std::string key = key_of(line, parts, words);
      if (seen.find(key) == seen.end()) {
        seen.emplace(key);
        BDELHEAD = false;
        new_file.write_line(output_form(parts));
      } else {
        ++REMOVE_COUNT;
        if (line.front() != TAB) BDELHEAD = true;
        dup_file.write_line(output_form(parts));
      }
    }
  }
  ctx.stop.check();
  out.commit();

  ctx.log.WRITE_MSG("total removed collocations:::" + std::to_string(REMOVE_COUNT), "", -1);
  if (dropped_members > 0)
    ctx.log.WRITE_MSG("members dropped with a repeated head:::" + std::to_string(dropped_members), "", -1);
  ctx.log.WRITE_MSG("Finish remove duplicate collocations:::", "", -1);
}

}  // namespace

void CLEANCOLLOCATIONS(RunContext& ctx) {
  run_stoppable(ctx, [&] { remove_duplicates(ctx); });
}

}  // namespace brixtel
