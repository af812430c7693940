#include "engine/ResultClash.h"

#include "core/BaseListNames.h"
#include "core/Constants.h"
#include "io/FileIdentity.h"
#include "io/FileNames.h"

namespace brixtel {

std::string result_clash(const RunContext& ctx, const std::string& result, const std::vector<std::string>& inputs) {
  const std::string refusal = "The result file " + result + " is ";
  for (const std::string& input : inputs) {
    if (same_file(result, input)) return refusal + "the input file " + input;
  }
  for (int32_t N = 1; N <= ctx.G_BASEWRDMAX; ++N) {
    const std::string list = resolve_name(base_list_name(ctx.G_ROOT, N));
    if (same_file(result, list)) return refusal + "the base list " + list;
  }
  const std::string settings = resolve_name(ctx.G_ROOT + "tolvane" + std::string(EXTENSION));
  if (same_file(result, settings)) return refusal + "the letter settings file " + settings;
  return {};
}

}  // namespace brixtel
