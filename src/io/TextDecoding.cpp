/*
 * Turns file bytes into UTF-8 text and counts what could not be decoded. decode_text lets a
 * byte-order mark outrank the encoding asked for, then picks a decoder for UTF-8, UTF-16 or
 * Windows-1252. Faulty UTF-8 and the other two encodings are rebuilt piece by piece in an Output,
 * which puts in the replacement characters and keeps the counts; valid UTF-8 is moved through
 * without a copy. decode_part and decode_utf16 reach the same decoders without looking for a mark.
 */
#include "io/TextDecoding.h"

#include <unicode/ucnv.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "io/IoError.h"
#include "io/Text.h"
#include "io/TextFile.h"

namespace brixtel {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// The line of text at its end, counting line ends as input files do (CR, LF
// or CR LF).
size_t line_at_end(std::string_view text) {
  size_t line = 1;
  for (size_t i = 0; i < text.size(); ++i) {
    // A CR counts only when no LF follows, so CR LF is one line end: "a\r\nb" gives 2.
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) ++line;
  }
  return line;
}

// Every invalid sequence is counted; the line of the first one is noted.
class Output {
 public:
  explicit Output(size_t reserve) { out_.text.reserve(reserve); }
  void append(UChar32 c) {
    char bytes[U8_MAX_LENGTH];
    int32_t length = 0;
    // Writes one to four bytes without checking c, so callers must pass only code points that
    // decoding accepted.
    U8_APPEND_UNSAFE(bytes, length, c);
    out_.text.append(bytes, static_cast<size_t>(length));
  }
  void append(std::string_view bytes) { out_.text.append(bytes); }
  void invalid() {
    // Only the first fault pays for the scan of the text so far. It runs before the replacement is
    // added, on text that ends just where the fault stands.
    if (out_.invalid++ == 0) out_.first_invalid_line = line_at_end(out_.text);
    out_.text.append(kReplacement);
  }
  // Moves the result out, so this has to be the last call on the object.
  DecodedText take() { return std::move(out_); }

 private:
  DecodedText out_;
};

bool valid_utf8(std::string_view bytes) {
  constexpr uint64_t kHighBits = 0x8080808080808080u;
  const auto* s = reinterpret_cast<const uint8_t*>(bytes.data());
  const auto length = static_cast<int32_t>(bytes.size());
  for (int32_t i = 0; i < length;) {
    // Runs of ASCII eight bytes at a time, and two-byte characters (the
    // letters of most alphabetic scripts) without the general decoder.
    uint64_t eight = kHighBits;
    // memcpy allows a read from any address. With fewer than eight bytes left, the high bits stay
    // set and the bytes are tested one at a time.
    if (length - i >= 8) std::memcpy(&eight, s + i, sizeof eight);
    if ((eight & kHighBits) == 0) {
      i += 8;
      continue;
    }
    if (s[i] < 0x80) {
      ++i;
      continue;
    }
    // Starts at 0xC2 because 0xC0 and 0xC1 could only begin overlong forms of ASCII, which are
    // invalid. Longer characters fall to the general decoder.
    if (s[i] >= 0xC2 && s[i] <= 0xDF && i + 1 < length && U8_IS_TRAIL(s[i + 1])) {
      i += 2;
      continue;
    }
    UChar32 c = 0;
    U8_NEXT(s, i, length, c);
    if (c < 0) return false;
  }
  return true;
}

DecodedText utf8_checked(std::string bytes) {
  // Checking first lets valid text keep its buffer; the loop below runs only when at least one
  // fault is certain.
  if (is_ascii(bytes) || valid_utf8(bytes)) return DecodedText{std::move(bytes)};
  Output out(bytes.size());
  const auto* s = reinterpret_cast<const uint8_t*>(bytes.data());
  const auto length = static_cast<int32_t>(bytes.size());
  for (int32_t i = 0; i < length;) {
    const int32_t start = i;
    UChar32 c = 0;
    // Moves i past the character or the invalid sequence, and c is negative for the latter: "a",
    // 0xFF, "b" gives "a", U+FFFD, "b" and a count of 1.
    U8_NEXT(s, i, length, c);
    if (c < 0) {
      out.invalid();
    } else {
      out.append(std::string_view(bytes).substr(static_cast<size_t>(start), static_cast<size_t>(i - start)));
    }
  }
  return out.take();
}

DecodedText from_utf8(std::string bytes) {
  if (bytes.starts_with(kUtf8Mark)) bytes.erase(0, kUtf8Mark.size());
  return utf8_checked(std::move(bytes));
}

DecodedText from_utf16(std::string_view bytes, bool big_endian) {
  // The division drops an odd last byte, which is counted after the loop.
  std::vector<UChar> units(bytes.size() / 2);
  for (size_t k = 0; k < units.size(); ++k) {
    const auto first = static_cast<unsigned char>(bytes[2 * k]);
    const auto second = static_cast<unsigned char>(bytes[2 * k + 1]);
    // The bytes 41 00 give 0x0041 in little-endian order and 0x4100 in big-endian order.
    units[k] = static_cast<UChar>(big_endian ? (first << 8 | second) : (second << 8 | first));
  }
  Output out(bytes.size());
  const auto length = static_cast<int32_t>(units.size());
  for (int32_t i = 0; i < length;) {
    UChar32 c = 0;
    U16_NEXT(units.data(), i, length, c);
    // U16_NEXT joins a proper pair into one code point, so a surrogate that comes out here had no
    // partner.
    if (U_IS_SURROGATE(c)) {
      out.invalid();
    } else {
      out.append(c);
    }
  }
  if (bytes.size() % 2 != 0) out.invalid();  // a last byte without its pair
  return out.take();
}

DecodedText from_windows1252(std::string_view bytes) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<UConverter, void (*)(UConverter*)> converter(ucnv_open("windows-1252", &status), ucnv_close);
  if (U_FAILURE(status)) throw IoError("Cannot open the converter", "windows-1252", u_errorName(status));
  const char* source = bytes.data();
  const char* const end = source + bytes.size();
  // Only a first guess at the size: the euro sign, one byte in Windows-1252, takes three in UTF-8,
  // and the string grows as needed.
  Output out(bytes.size() * 2);
  while (source < end) {
    // ICU calls do nothing when status already holds a failure, so it is cleared for each
    // character.
    status = U_ZERO_ERROR;
    const UChar32 c = ucnv_getNextUChar(converter.get(), &source, end, &status);
    if (U_FAILURE(status)) {
      out.invalid();
      // After a bad character the converter has moved on and decoding continues. Other failures
      // end the loop, since source might not advance.
      if (status != U_INVALID_CHAR_FOUND && status != U_ILLEGAL_CHAR_FOUND) break;
    } else {
      out.append(c);
    }
  }
  return out.take();
}

}  // namespace

// The match is exact, case included: "UTF-8" gives none.
std::optional<Encoding> encoding_named(std::string_view word) {
  if (word == "auto") return Encoding::kAuto;
  if (word == "utf-8") return Encoding::kUtf8;
  if (word == "utf-16") return Encoding::kUtf16;
  if (word == "windows-1252") return Encoding::kWindows1252;
  return std::nullopt;
}

DecodedText decode_text(std::string bytes, Encoding encoding) {
  // The marks are tested before the encoding, so a marked UTF-8 file is read as UTF-8 even when
  // Windows-1252 was asked for.
  if (bytes.starts_with(kUtf8Mark)) return from_utf8(std::move(bytes));
  if (bytes.starts_with(kUtf16LeMark)) return from_utf16(std::string_view(bytes).substr(2), false);
  if (bytes.starts_with(kUtf16BeMark)) return from_utf16(std::string_view(bytes).substr(2), true);
  switch (encoding) {
    case Encoding::kUtf16:
      return from_utf16(bytes, false);
    case Encoding::kWindows1252:
      return from_windows1252(bytes);
    case Encoding::kUtf8:
      return from_utf8(std::move(bytes));
    case Encoding::kAuto:
      break;
  }
  // The whole text decides: 0xE9 followed by a space is not valid UTF-8, so one such place sends
  // all of it to Windows-1252.
  if (is_ascii(bytes) || valid_utf8(bytes)) return DecodedText{std::move(bytes)};
  return from_windows1252(bytes);
}

bool has_utf16_mark(std::string_view bytes) {
  return bytes.starts_with(kUtf16LeMark) || bytes.starts_with(kUtf16BeMark);
}

bool has_utf16_be_mark(std::string_view bytes) { return bytes.starts_with(kUtf16BeMark); }

bool has_utf8_mark(std::string_view bytes) { return bytes.starts_with(kUtf8Mark); }

bool whole_utf8(std::string_view bytes) { return is_ascii(bytes) || valid_utf8(bytes); }

DecodedText decode_part(std::string bytes, Encoding encoding) {
  // kAuto does not fall back to Windows-1252 here, because one part cannot speak for the whole
  // file. The caller has to settle the encoding before cutting the file into parts.
  if (encoding == Encoding::kWindows1252) return from_windows1252(bytes);
  return utf8_checked(std::move(bytes));
}

DecodedText decode_utf16(std::string_view bytes, bool big_endian) { return from_utf16(bytes, big_endian); }

DecodedText read_text(const std::string& path, const TextReading& reading) {
  if (!reading.unicode) {
    // Without Unicode the bytes are not checked, so the invalid count stays 0 whatever they hold.
    DecodedText bytes{read_file(path)};
    drop_bom(bytes.text);
    return bytes;
  }
  return decode_text(read_file(path), reading.encoding);
}

std::vector<std::string> read_text_lines(const std::string& path, LineEnds ends,
                                         const TextReading& reading) {
  if (!reading.unicode) return read_lines(path, ends);
  // Only the text goes on to the split; the count of invalid sequences is not passed to the
  // caller.
  return split_lines(read_text(path, reading).text, ends);
}

}  // namespace brixtel
