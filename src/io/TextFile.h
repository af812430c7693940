// Text files as bytes: no decoding, no transcoding. Readers split lines at LF
// or CR LF (and, for input corpora, also at a lone CR); writers end every line
// with CR LF, the line end of every file this system writes.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace brixtel {

enum class LineEnds {
  kLfOrCrLf,    // lists, settings, scratch files: a lone CR stays in the line
  kAnyWithCr,   // input corpora: CR, LF and CR LF all end a line
  kList,        // lists: kLfOrCrLf, or kAnyWithCr in a text of lone CR line ends
};

// True when the text's lines end in lone CRs, as old Mac editors wrote
// them: it holds a CR and no LF.
bool lone_cr_line_ends(std::string_view text);

// Splits a whole text into lines. An empty text has no lines; a line end at
// the very end starts no further line.
std::vector<std::string> split_lines(std::string_view text, LineEnds ends);

// Reads the whole file. Throws IoError.
std::string read_file(const std::string& path);

// Reads and splits the whole file, without a UTF-8 byte-order mark at its
// start. Throws IoError.
std::vector<std::string> read_lines(const std::string& path, LineEnds ends);

// A checked, buffered text file for writing. Every failure throws IoError,
// which names the file by path whatever the mode.
class TextWriter {
 public:
  // kWhole: the bytes go to a hidden temporary file beside path
  // (partial_name), which close() renames to path; a writer destroyed before
  // close() removes it, so path is either the old file or the whole new one.
  enum class Mode { kCreate, kAppend, kWhole };

  TextWriter(const std::string& path, Mode mode);
  ~TextWriter();  // closes without checking (kWhole: discards); call close() to check
  TextWriter(const TextWriter&) = delete;
  TextWriter& operator=(const TextWriter&) = delete;

  void write(std::string_view text);
  void write_line(std::string_view text);  // text followed by CR LF
  void end_line() { write("\r\n"); }
  // Ends the writing; kWhole: then puts the file in place under its name.
  void close();
  // close() once the content is safely on disk.
  void close_synced();
  bool is_open() const { return file_ != nullptr; }
  const std::string& path() const { return path_; }

 private:
  std::FILE* file_ = nullptr;
  std::string path_;
  std::string partial_;  // kWhole: where the bytes go until close()
};

// Where a kWhole writer of path keeps its bytes: "." + the leaf + "." + the
// process id + ".partial" (io/TempNames.h), in the same folder, so the rename
// stays on one file system.
std::string partial_name(const std::string& path);

}  // namespace brixtel
