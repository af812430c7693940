// File names matched without regard to letter case, as the list files are
// named "BaseCollo1.txt" by one reader and "Basecollo1.txt" by another.
#pragma once

#include <string>
#include <system_error>

namespace brixtel {

// Resolves a full name (folder + "/" + leaf) to the entry of exactly that name
// if there is one, else to the first entry of the folder (in byte order of
// names) whose name equals the leaf ignoring ASCII case. Returns the name
// unchanged when nothing matches. On Windows, where every spelling opens the
// file, the entry is looked up all the same, so that a list is read, backed
// up and replaced under the spelling its folder holds.
std::string resolve_name(const std::string& full_name);

// True when resolve_name(full_name) is a regular file.
bool file_exists_nocase(const std::string& full_name);

// True when the exact name is a regular file.
bool file_exists(const std::string& name);

// Renames from to to, replacing to in one step when it exists. Returns the
// error, empty on success.
std::error_code rename_file(const std::string& from, const std::string& to);

// The first entry of folder (files and folders, in byte order of names) named
// FILENAME or FILENAME + "." + anything, ignoring ASCII case; empty when none.
// A list that is not found under its own name may be found so.
std::string misnamed_candidate(const std::string& folder, const std::string& FILENAME);

// ASCII-only case-insensitive equality.
bool equals_nocase(const std::string& a, const std::string& b);

}  // namespace brixtel
