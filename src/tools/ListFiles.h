// File steps the list tools share: settling the base folder, and replacing a
// list file whole by new lines, after its old content or without it.
#pragma once

#include <string>
#include <vector>

#include "io/FileReplacement.h"

namespace brixtel {

// An empty G_ROOT becomes the current folder; a "/" is added unless it ends
// in one.
void settle_root(std::string& G_ROOT);

// Adds to files the replacement of path by head (bytes as they are, ended
// with CR LF when they end inside a line) followed by the lines, each ended
// with CR LF. Throws IoError.
void add_replacement(ReplacementSet& files, const std::string& path, const std::string& head,
                     const std::vector<std::string>& lines);

// Appends the lines to the file (created when missing), each ended with
// CR LF, after a line end where its old content ends inside a line. The old
// content and the lines go to a complete temporary file that then replaces
// the file (io/FileReplacement.h), so a failure leaves the old file as it
// was; with backup its previous version is kept as its backup. Throws
// IoError.
void append_lines(const std::string& path, const std::vector<std::string>& lines, bool backup);

}  // namespace brixtel
