#include "io/InputText.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "io/Text.h"

namespace brixtel {

InputText::InputText(const std::filesystem::path& path, const TextReading& reading, size_t block_bytes)
    : block_bytes_(std::max<size_t>(block_bytes, 1)) {
  reader_.emplace(path, block_bytes_);
  std::string first;
  const bool any = reader_->next(first);
  const bool utf8_mark = has_utf8_mark(first);
  if (reading.unicode && (has_utf16_mark(first) || (!utf8_mark && reading.encoding == Encoding::kUtf16))) {
    // UTF-16 line ends are two bytes: the file is decoded whole first.
    reader_.reset();
    DecodedText text = read_text(path, reading);
    whole_ = std::move(text.text);
    invalid_ = text.invalid;
    first_invalid_line_ = text.first_invalid_line;
    lines_ = count_lines(whole_);
    reading_ = Reading::kWhole;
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
  if (any) first_ = std::move(first);
}

void InputText::read_ahead(const std::filesystem::path& path, bool check_utf8) {
  LineBlockReader pass(path, block_bytes_);
  std::string block;
  bool utf8 = true;
  for (bool first = true; pass.next(block); first = false) {
    if (first) drop_bom(block);
    lines_ += count_lines(block);
    if (check_utf8 && utf8) utf8 = whole_utf8(block);
  }
  if (check_utf8 && !utf8) encoding_ = Encoding::kWindows1252;
}

bool InputText::next(std::string& block) {
  if (reading_ == Reading::kWhole) return next_of_whole(block);
  std::string bytes;
  if (first_) {
    bytes = std::move(*first_);
    first_.reset();
  } else if (!reader_->next(bytes)) {
    return false;
  }
  if (reading_ == Reading::kBytes) {
    block = std::move(bytes);
    return true;
  }
  DecodedText decoded = decode_part(std::move(bytes), encoding_);
  if (decoded.invalid > 0 && invalid_ == 0)
    first_invalid_line_ = static_cast<size_t>(lines_handed_) + decoded.first_invalid_line;
  invalid_ += decoded.invalid;
  block = std::move(decoded.text);
  lines_handed_ += count_lines(block);
  return true;
}

bool InputText::next_of_whole(std::string& block) {
  const std::string_view rest = std::string_view(whole_).substr(whole_at_);
  if (rest.empty()) return false;
  size_t take = std::min(block_bytes_, rest.size());
  size_t end = line_block_end(rest.substr(0, take), take == rest.size());
  while (end == 0) {
    take = std::min(take * 2, rest.size());
    end = line_block_end(rest.substr(0, take), take == rest.size());
  }
  block.assign(rest.substr(0, end));
  whole_at_ += end;
  return true;
}

}  // namespace brixtel
