/*
 * Reads whole files into byte strings, cuts them into lines and writes files through a checked
 * stream. read_lines chains read_file, the removal of a byte-order mark and split_lines, while a
 * TextWriter carries one open stream from its constructor to close(). In kWhole mode the bytes
 * reach path only by the rename at the end of close(), and a non-empty partial_ tells the
 * destructor that a temporary file may still need removing.
 */
#include "io/TextFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>

#include "io/Env.h"
#include "io/FaultHook.h"
#include "io/TempNames.h"
#include "io/IoError.h"
#include "io/PathText.h"
#include "io/Text.h"

namespace brixtel {

// Reads errno at the time of the call, so call it right after the failing step, before another
// library call can change the value.
IoError IoError::from_errno(const std::string& operation, const std::string& path) {
  return IoError(operation, path, std::strerror(errno));
}

bool lone_cr_line_ends(std::string_view text) {
  return text.find('\r') != std::string_view::npos && text.find('\n') == std::string_view::npos;
}

std::vector<std::string> split_lines(std::string_view text, LineEnds ends) {
  // kList is settled once from the whole text, so a single LF anywhere leaves lone CRs inside
  // their lines.
  if (ends == LineEnds::kList) ends = lone_cr_line_ends(text) ? LineEnds::kAnyWithCr : LineEnds::kLfOrCrLf;
  std::vector<std::string> lines;
  size_t start = 0;
  const size_t n = text.size();
  size_t i = 0;
  while (i < n) {
    const char c = text[i];
    if (c == '\n') {
      size_t end = i;
      // Drops one CR at most, so "a\r\r\n" gives "a\r". The test end > start stops the look back
      // from going before a text that opens with LF.
      if (end > start && text[end - 1] == '\r') --end;
      lines.emplace_back(text.substr(start, end - start));
      start = ++i;
    } else if (c == '\r' && ends == LineEnds::kAnyWithCr) {
      lines.emplace_back(text.substr(start, i - start));
      ++i;
      // Takes the LF together with its CR; otherwise CR LF would add an empty line.
      if (i < n && text[i] == '\n') ++i;
      start = i;
    } else {
      ++i;
    }
  }
  if (start < n) {
    std::string_view last = text.substr(start);
    lines.emplace_back(last);
  }
  return lines;
}

std::string read_file(const std::string& path) {
  const std::string& name = path;
  std::FILE* f = fault_injected(FileStep::kOpen, name) ? nullptr : Env::system().open(name, "rb");
  if (f == nullptr) throw IoError::from_errno("cannot open", name);
  std::string text;
  // A regular file is read up to the size it has now, so one that grows
  // meanwhile (a log being written) ends where it ended at the start. Only a
  // regular file's size means its length: a folder's can be the largest
  // offset there is.
  size_t left = SIZE_MAX;
  if (const std::optional<FileInfo> info = Env::system().info(f); info && info->regular) {
    left = static_cast<size_t>(info->size);
    text.reserve(left);
  }
  char buffer[1 << 16];
  bool failed = false;
  while (left > 0) {
    failed = fault_injected(FileStep::kRead, name);
    // Asking for at most left bytes keeps to the size limit. A file that shrank meanwhile gives 0
    // early, and its shorter text is returned without an error.
    const size_t got = failed ? 0 : std::fread(buffer, 1, std::min(sizeof buffer, left), f);
    if (got == 0) break;
    text.append(buffer, got);
    left -= got;
  }
  failed = failed || std::ferror(f) != 0;
  // fclose may change errno, so the value left by the read is kept first.
  const int read_errno = errno;
  std::fclose(f);
  if (failed) throw IoError("cannot read", name, std::strerror(read_errno));
  return text;
}

std::vector<std::string> read_lines(const std::string& path, LineEnds ends) {
  std::string text = read_file(path);
  drop_bom(text);
  return split_lines(text, ends);
}

std::string partial_name(const std::string& path) { return temporary_name(path, "partial"); }

TextWriter::TextWriter(const std::string& path, Mode mode) : path_(path) {
  const char* how = mode == Mode::kAppend ? "ab" : "wb";
  if (mode == Mode::kWhole) partial_ = partial_name(path_);
  const std::string& target = partial_.empty() ? path_ : partial_;
  file_ = fault_injected(FileStep::kOpen, path_) ? nullptr : Env::system().open(target, how);
  if (file_ == nullptr) throw IoError::from_errno("cannot create", path_);
  std::setvbuf(file_, nullptr, _IOFBF, 1 << 16);
}

TextWriter::~TextWriter() {
  if (file_ != nullptr) std::fclose(file_);
  if (partial_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove(fs_path(partial_), ignored);
}

void TextWriter::write(std::string_view text) {
  if (file_ == nullptr) throw IoError("cannot write", path_, "file is closed");
  if (text.empty()) return;
  // The stream buffers up to 64 KiB, so a full disk may show only at a later write or in close().
  if (fault_injected(FileStep::kWrite, path_) || std::fwrite(text.data(), 1, text.size(), file_) != text.size())
    throw IoError::from_errno("cannot write", path_);
}

void TextWriter::write_line(std::string_view text) {
  write(text);
  end_line();
}

void TextWriter::close_synced() {
  if (file_ == nullptr) return;
  // The sync comes before close() renames, so path never names content that was not synced. On
  // failure the stream stays open for the destructor to close.
  if (fault_injected(FileStep::kWrite, path_) || !Env::system().sync(file_))
    throw IoError::from_errno("cannot write", path_);
  close();
}

void TextWriter::close() {
  if (file_ == nullptr) return;
  std::FILE* f = file_;
  // Cleared before fclose, because a stream must not be closed twice, even when the first close
  // fails.
  file_ = nullptr;
  // A failed close still releases the stream, so the fault is raised after it.
  const bool injected = fault_injected(FileStep::kClose, path_);
  const int injected_errno = errno;
  if (std::fclose(f) != 0) throw IoError::from_errno("cannot close", path_);
  if (injected) throw IoError("cannot close", path_, std::strerror(injected_errno));
  if (partial_.empty()) return;
  if (fault_injected(FileStep::kRename, path_)) throw IoError::from_errno("cannot replace", path_);
  if (const std::error_code ec = Env::system().replace(partial_, path_))
    throw IoError("cannot replace", path_, ec.message());
  // Emptied only after the rename, so an earlier throw leaves the destructor a partial file to
  // remove.
  partial_.clear();
}

}  // namespace brixtel
