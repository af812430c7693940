/*
 * Answers questions about input files through the system Env, except for the NUL probe, which
 * looks only at text already in memory.
 */
#include "io/FileIdentity.h"

#include <algorithm>
#include <optional>
#include <string_view>

#include "io/Env.h"

namespace brixtel {

bool same_file(const std::string& a, const std::string& b) {
  Env& env = Env::system();
  const std::optional<FileInfo> first = env.info(a);
  // A failed first lookup skips the second, and a name that cannot be looked up equals nothing,
  // not even itself.
  const std::optional<FileInfo> second = first ? env.info(b) : std::nullopt;
  return first && second && first->id == second->id;
}

std::string unreadable_reason(const std::string& name) { return Env::system().unreadable_reason(name); }

bool looks_binary(std::string_view text) {
  return text.substr(0, std::min(text.size(), kBinaryProbeBytes)).find('\0') != std::string_view::npos;
}

}  // namespace brixtel
