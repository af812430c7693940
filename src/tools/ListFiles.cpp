#include "tools/ListFiles.h"

#include <filesystem>

#include "io/FileNames.h"
#include "io/FileReplacement.h"
#include "io/TextFile.h"

namespace brixtel {

namespace fs = std::filesystem;

void settle_root(std::string& G_ROOT) {
  if (G_ROOT.empty()) G_ROOT = fs::current_path().string();
  if (G_ROOT.back() != '/') G_ROOT += '/';
}

namespace {

// Replaces the file whole by one holding head (bytes as they are, ended
// with CR LF when they end inside a line) and then the lines, each ended
// with CR LF.
void write_whole(const std::string& path, const std::string& head, const std::vector<std::string>& lines,
                 bool backup) {
  ReplacementSet replacement;
  TextWriter& out = replacement.add(path).out();
  out.write(head);
  if (!head.empty() && head.back() != '\n') out.end_line();
  for (const std::string& line : lines) out.write_line(line);
  replacement.commit(backup);
}

}  // namespace

void append_lines(const std::string& path, const std::vector<std::string>& lines, bool backup) {
  // The target may well be a base list: it is never appended to in place.
  write_whole(path, file_exists(path) ? read_file(path) : std::string(), lines, backup);
}

void replace_file(const std::string& path, const std::vector<std::string>& lines, bool backup) {
  write_whole(path, "", lines, backup);
}

}  // namespace brixtel
