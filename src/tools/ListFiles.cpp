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

void write_lines(const std::string& path, TextWriter::Mode mode, const std::vector<std::string>& lines) {
  TextWriter out(path, mode);
  for (const std::string& line : lines) out.write_line(line);
  out.close();
}

}  // namespace

void append_lines(const std::string& path, const std::vector<std::string>& lines) {
  write_lines(path, TextWriter::Mode::kAppend, lines);
}

void replace_file(const std::string& path, const std::vector<std::string>& lines) {
  const std::string temp = path + ".tmp";
  try {
    write_lines(temp, TextWriter::Mode::kCreate, lines);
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

}  // namespace brixtel
