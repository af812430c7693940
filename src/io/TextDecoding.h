// Decoding of text files into UTF-8 for runs with Unicode text on: a byte-order
// mark picks UTF-8 or UTF-16 (either byte order), otherwise the chosen
// encoding; "auto" takes valid UTF-8 as it is and anything else as
// Windows-1252. Each invalid sequence becomes U+FFFD and is counted.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "io/TextFile.h"

namespace brixtel {

enum class Encoding { kAuto, kUtf8, kUtf16, kWindows1252 };

// The option words of the command line ("auto", "utf-8", "utf-16",
// "windows-1252"); empty when the word names none of them.
std::optional<Encoding> encoding_named(std::string_view word);

struct DecodedText {
  std::string text;             // UTF-8, without a byte-order mark
  size_t invalid = 0;           // invalid sequences replaced
  size_t first_invalid_line = 0;  // 1-based line of the first of them; 0 when none
};

// REQUIRES: for kUtf16 without a mark, the bytes are little-endian (the
// byte order of the Windows tools that write such files).
DecodedText decode_text(std::string bytes, Encoding encoding);

// What a file's first bytes show: a UTF-16 mark (either byte order), a
// big-endian UTF-16 mark, a UTF-8 mark.
bool has_utf16_mark(std::string_view bytes);
bool has_utf16_be_mark(std::string_view bytes);
bool has_utf8_mark(std::string_view bytes);
// Whether the bytes are valid UTF-8 (ASCII included).
bool whole_utf8(std::string_view bytes);

// Decodes a part of a file that begins at a line start and ends at a line
// end, without a byte-order mark: kWindows1252, or else checked UTF-8. The
// parts of a file, decoded one by one, give the text decode_text gives.
DecodedText decode_part(std::string bytes, Encoding encoding);

// Decodes UTF-16 bytes without a byte-order mark; an odd last byte counts as
// an invalid sequence. The blocks of whole lines of a file (Utf16LineBlocks),
// decoded one by one, give the text decode_text gives.
DecodedText decode_utf16(std::string_view bytes, bool big_endian);

// How a run reads text files: as bytes (Unicode text off, the default) or
// decoded into UTF-8.
struct TextReading {
  bool unicode = false;
  Encoding encoding = Encoding::kAuto;
};

// Reads the whole file, decoded when reading.unicode is on; a UTF-8
// byte-order mark is dropped either way. Throws IoError.
DecodedText read_text(const std::string& path, const TextReading& reading);

// Reads and splits the whole file as read_lines does, decoded when
// reading.unicode is on. Throws IoError.
std::vector<std::string> read_text_lines(const std::string& path, LineEnds ends,
                                         const TextReading& reading);

}  // namespace brixtel
