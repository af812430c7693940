#include "tools/StoredCounts.h"

#include "core/BaseListNames.h"
#include "io/FileNames.h"
#include "tools/DecimalText.h"
#include "tools/NormalisedList.h"

namespace brixtel {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The count after a normalised line's last space, or a head's family total
// (its digits before a TAB) in the line a rewrite keeps.
bool holds_count(const std::string& parsed, const std::string& kept) {
  const size_t space = parsed.rfind(' ');
  if (space != std::string::npos && read_int64(parsed.substr(space + 1)).value_or(0) != 0) return true;
  size_t digits = 0;
  while (digits < kept.size() && is_digit(kept[digits])) ++digits;
  return digits > 0 && digits < kept.size() && kept[digits] == '\t' &&
         read_int64(kept.substr(0, digits)).value_or(0) != 0;
}

}  // namespace

bool lists_hold_counts(const RunContext& ctx) {
  const ListText text(ctx.G_VALID_CHARS, ctx.settings.text);
  for (int32_t N = 1; N <= ctx.G_BASEWRDMAX; ++N) {
    const std::string path = resolve_name(base_list_name(ctx.G_ROOT, N));
    if (!file_exists(path)) continue;
    const NormalisedList list = read_normalised_list(path, text);
    for (size_t i = 0; i < list.parsed.size(); ++i)
      if (!list.parsed[i].empty() && holds_count(list.parsed[i], list.kept[i])) return true;
  }
  return false;
}

}  // namespace brixtel
