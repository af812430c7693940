// Files compared by what they are, not by how they are named: two names are
// the same file when they lead (links followed) to one device and inode. Also
// the checks an input file passes before a run reads it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace brixtel {

// True when both names exist and lead to the same file.
bool same_file(const std::string& a, const std::string& b);

// Why the regular file name cannot be opened for reading (the system's
// reason), or "" when it can.
std::string unreadable_reason(const std::string& name);

inline constexpr size_t kBinaryProbeBytes = 64 * 1024;

// True when the first kBinaryProbeBytes of text hold a NUL byte: the mark of
// a binary file rather than a text.
bool looks_binary(std::string_view text);

}  // namespace brixtel
