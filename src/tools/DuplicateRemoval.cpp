#include "tools/DuplicateRemoval.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "run/RunLock.h"
#include "io/FileNames.h"
#include "io/Text.h"
#include "io/TextDecoding.h"
#include "io/TextFile.h"
#include "tools/CollocationKey.h"
#include "tools/DecimalText.h"

namespace brixtel {

namespace {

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

// Written prefix ("0" when empty), TAB, collocation part, space, number.
std::string output_form(const SplitLine& parts) {
  std::string out(parts.prefix.empty() ? std::string_view("0") : parts.prefix);
  out.push_back(TAB);
  out.append(parts.collocation);
  out.push_back(' ');
  out.append(std::to_string(parts.number));
  return out;
}

// An output file of the work folder, replaced by an empty one.
TextWriter fresh_output(const RunContext& ctx, const char* name) {
  const std::string path = ctx.scratch_path(name);
  std::error_code ignored;
  std::filesystem::remove(resolve_name(path), ignored);
  return TextWriter(path, TextWriter::Mode::kCreate);
}

}  // namespace

void CLEANCOLLOCATIONS(RunContext& ctx) {
  // The three outputs have fixed names in the work folder, as a run's scratch files do.
  const RunLock lock(ctx);
  FLAGS_REC& flags = ctx.state.FLAGS;
  flags.ABORT = !lock.held();
  if (flags.ABORT) return;
  flags.BASEONE = ctx.settings.Basewrd1_on;
  flags.BASETWO = ctx.settings.Basewrd2_on;
  flags.BASETHREE = ctx.settings.Basewrd3_on;
  int32_t REMOVE_COUNT = 0;

  TextWriter new_file = fresh_output(ctx, "BaseCollo_new.txt");
  TextWriter org_file = fresh_output(ctx, "BaseCollo_org.txt");
  TextWriter dup_file = fresh_output(ctx, "BaseCollo_dup.txt");
  ctx.log.WRITE_MSG("start remove duplicate collocations:::", "", -1);

  ColloKeySet seen;
  for (int32_t N = 1; N <= ctx.G_BASEWRDMAX; ++N) {
    if (!list_active(flags, N)) continue;
    const std::vector<std::string> lines =
        read_text_lines(resolve_name(base_list_name(ctx.G_ROOT, N)), LineEnds::kLfOrCrLf, ctx.settings.text);
    bool BDELHEAD = false;  // true while the members of a repeated head are dropped
    for (const std::string& line : lines) {
      org_file.write_line(line);
      if (is_blank(line)) continue;
      if (BDELHEAD && line.front() == TAB) continue;
      const SplitLine parts = split_line(line);
      const std::string_view key = trim(parts.collocation);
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
  new_file.close();
  org_file.close();
  dup_file.close();

  ctx.log.WRITE_MSG("total removed collocations:::" + std::to_string(REMOVE_COUNT), "", -1);
  ctx.log.WRITE_MSG("Finish remove duplicate collocations:::", "", -1);
}

}  // namespace brixtel
