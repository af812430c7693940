// File steps the list tools share: settling the base folder, appending lines
// to a target file and replacing a list file whole.
#pragma once

#include <string>
#include <vector>

namespace brixtel {

// An empty G_ROOT becomes the current folder; a "/" is added unless it ends
// in one.
void settle_root(std::string& G_ROOT);

// Appends the lines to the file (created when missing), each ended with
// CR LF, after a line end where its old content ends inside a line. Like
// replace_file, it writes the old content and the lines to a complete
// temporary file that then replaces the file. Throws IoError.
void append_lines(const std::string& path, const std::vector<std::string>& lines, bool backup);

// Replaces the file by one holding the lines, each ended with CR LF, through
// a complete temporary file (io/FileReplacement.h), so a failure leaves the
// old file as it was; with backup its previous version is kept as its
// backup. Throws IoError.
void replace_file(const std::string& path, const std::vector<std::string>& lines, bool backup);

}  // namespace brixtel
