#include "tools/ListFiles.h"

#include <filesystem>
#include <system_error>

#include "io/FileNames.h"
#include "io/IoError.h"
#include "io/TextFile.h"

namespace brixtel {

namespace fs = std::filesystem;

void settle_root(std::string& G_ROOT) {
  if (G_ROOT.empty()) G_ROOT = fs::current_path().string();
  if (G_ROOT.back() != '/') G_ROOT += '/';
}

namespace {

// Replaces the file by one holding head (bytes as they are) and then the
// lines, each ended with CR LF. Everything goes to a complete temporary file
// beside it first, which is then renamed over it, so a failure leaves the old
// file as it was.
void write_whole(const std::string& path, const std::string& head, const std::vector<std::string>& lines) {
  const std::string temp = path + ".tmp";
  try {
    TextWriter out(temp, TextWriter::Mode::kCreate);
    out.write(head);
    for (const std::string& line : lines) out.write_line(line);
    out.close();
  } catch (const IoError&) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    throw;
  }
  const std::error_code ec = rename_file(temp, path);
  if (ec) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    throw IoError("cannot replace", path, ec.message());
  }
}

}  // namespace

void append_lines(const std::string& path, const std::vector<std::string>& lines) {
  // The target may well be a base list: it is never appended to in place.
  write_whole(path, file_exists(path) ? read_file(path) : std::string(), lines);
}

void replace_file(const std::string& path, const std::vector<std::string>& lines) { write_whole(path, "", lines); }

}  // namespace brixtel
