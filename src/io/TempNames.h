// The names of the hidden temporary files the program leaves beside a file
// while it writes: "." + the file's leaf + "." + the process id of the writer
// + "." + an ending ("partial", or eight random letters and digits). The
// process id tells a leftover of a program that has ended (killed, say) from
// the file of one still writing.
#pragma once

#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace brixtel {

// The temporary name beside path with the given ending, for this process.
std::string temporary_name(const std::string& path, std::string_view ending);

// A temporary name beside path with a random ending, for this process.
std::string random_temporary_name(const std::string& path, std::mt19937& random);

// The id of the process that made a file of this leaf, when the leaf is a
// temporary name with the ending "partial" or a random one; none otherwise.
std::optional<int> temporary_owner(std::string_view leaf);

// Creates a new folder named stem + six random letters and digits, open to
// its owner only, and returns its name followed by "/". Throws IoError.
std::string create_unique_folder(const std::string& stem);

// The temporary files in folder (not its subfolders) whose writers have
// ended, in byte order of names.
std::vector<std::string> leftover_temporaries(const std::string& folder);

}  // namespace brixtel
