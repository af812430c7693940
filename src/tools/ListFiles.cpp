/*
 * Settles the lists' root folder and puts list files together as replacements, which take effect
 * only when their set is committed.
 */
#include "tools/ListFiles.h"

#include <filesystem>

#include "io/FileNames.h"
#include "io/TextFile.h"
#include "io/PathText.h"

namespace brixtel {

namespace fs = std::filesystem;

void settle_root(std::string& G_ROOT) {
  G_ROOT = with_separator(G_ROOT.empty() ? path_text(fs::current_path()) : G_ROOT);
}

void add_replacement(ReplacementSet& files, const std::string& path, const std::string& head,
                     const std::vector<std::string>& lines) {
  TextWriter& out = files.add(path).out();
  // When head lacks a final line end, one is added, so that the first new line does not run on
  // from its last.
  out.write(head);
  if (!head.empty() && head.back() != '\n') out.end_line();
  for (const std::string& line : lines) out.write_line(line);
}

void append_lines(const std::string& path, const std::vector<std::string>& lines, bool backup) {
  // The target may well be a base list: it is never appended to in place.
  ReplacementSet files;
  // The old text is read whole and becomes the head; a missing file starts empty.
  add_replacement(files, path, file_exists(path) ? read_file(path) : std::string(), lines);
  files.commit(backup);
}

}  // namespace brixtel
