#include "io/InputText.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "io/Text.h"

namespace brixtel {

InputText::InputText(const std::string& path, const TextReading& reading, size_t block_bytes)
    : block_bytes_(std::max<size_t>(block_bytes, 1)) {
  reader_.emplace(path, block_bytes_);
  std::string first;
  const bool any = reader_->next(first);
  const bool utf8_mark = has_utf8_mark(first);
  if (reading.unicode && (has_utf16_mark(first) || (!utf8_mark && reading.encoding == Encoding::kUtf16))) {
    // UTF-16 line ends are units of two bytes: its own reader finds them.
    reader_.reset();
    open_utf16(path, first);
    return;
  }
  if (reading.unicode) {
    reading_ = Reading::kDecoded;
    encoding_ = reading.encoding == Encoding::kWindows1252 && !utf8_mark ? Encoding::kWindows1252 : Encoding::kUtf8;
  }
  // "auto" takes the file as UTF-8 only when all of it is.
  const bool check_utf8 = reading.unicode && !utf8_mark && reading.encoding == Encoding::kAuto;
  drop_bom(first);
  if (reader_->done()) {
    lines_ = count_lines(first);
    if (check_utf8 && !whole_utf8(first)) encoding_ = Encoding::kWindows1252;
  } else {
    read_ahead(path, check_utf8);
  }
  first_open_ = reader_->open();
  if (any) first_ = std::move(first);
}

void InputText::read_ahead(const std::string& path, bool check_utf8) {
  LineBlockReader pass(path, block_bytes_);
  std::string block;
  bool utf8 = true;
  bool open = false;  // the block before ends inside a line: its first line is no new one
  for (bool first = true; pass.next(block); first = false) {
    if (first) drop_bom(block);
    lines_ += count_lines(block) - (open ? 1 : 0);
    open = pass.open();
    if (check_utf8 && utf8) utf8 = whole_utf8(block);
  }
  if (check_utf8 && !utf8) encoding_ = Encoding::kWindows1252;
}

void InputText::open_utf16(const std::string& path, std::string_view head) {
  reading_ = Reading::kDecoded;
  const size_t skip = has_utf16_mark(head) ? 2 : 0;
  const bool big_endian = has_utf16_be_mark(head);
  utf16_.emplace(path, skip, big_endian, block_bytes_);
  std::string first;
  const bool any = utf16_->next(first);
  first_open_ = utf16_->open();
  if (utf16_->done()) {
    lines_ = count_utf16_lines(first, big_endian);
  } else {
    Utf16LineBlocks pass(path, skip, big_endian, block_bytes_);
    std::string block;
    bool open = false;  // the block before ends inside a line: its first line is no new one
    while (pass.next(block)) {
      lines_ += count_utf16_lines(block, big_endian) - (open ? 1 : 0);
      open = pass.open();
    }
  }
  if (any) first_ = std::move(first);
}

bool InputText::next(std::string& block) {
  std::string bytes;
  const int64_t carried_on = open_ ? 1 : 0;  // lines_handed_ counts the line this block goes on with
  if (first_) {
    bytes = std::move(*first_);
    first_.reset();
    open_ = first_open_;
  } else if (!(utf16_ ? utf16_->next(bytes) : reader_->next(bytes))) {
    return false;
  } else {
    open_ = utf16_ ? utf16_->open() : reader_->open();
  }
  if (reading_ == Reading::kBytes) {
    block = std::move(bytes);
    return true;
  }
  DecodedText decoded =
      utf16_ ? decode_utf16(bytes, utf16_->big_endian()) : decode_part(std::move(bytes), encoding_);
  if (decoded.invalid > 0 && invalid_ == 0)
    first_invalid_line_ = static_cast<size_t>(lines_handed_ - carried_on) + decoded.first_invalid_line;
  invalid_ += decoded.invalid;
  block = std::move(decoded.text);
  lines_handed_ += count_lines(block) - carried_on;
  return true;
}

}  // namespace brixtel
