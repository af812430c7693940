/*
 * Walks the parts of a finished workbook as a zip archive and throws at the first one that fails.
 * check_workbook feeds the chunks of each part to a PartText of its own, which keeps just a head,
 * a tail and the row text not yet counted, so a large sheet is never held whole. Once a part is
 * read and closed, PartText::fault judges how it ends and, for a sheet, its rows. After the walk
 * the number of sheets seen must match sheet_rows.
 */
#include "tables/WorkbookCheck.h"

#include <unzip.h>

#include <algorithm>
#include <charconv>
#include <string_view>
#include <system_error>

#include "io/IoError.h"

namespace brixtel {

namespace {

constexpr size_t kChunk = size_t{1} << 16;
// Finds only rows whose first attribute is r, spaced and quoted just like this.
constexpr std::string_view kRowTag = "<row r=\"";
constexpr std::string_view kSheetPart = "xl/worksheets/sheet";
// A row number's digits and a good margin.
constexpr size_t kMaxRowDigits = 24;
// Enough of a part's end to hold the end tag of its root element.
constexpr size_t kTailBytes = 256;

bool ends_with(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The number N of the part "xl/worksheets/sheetN.xml"; 0 for another part.
size_t sheet_number(std::string_view part) {
  if (part.substr(0, kSheetPart.size()) != kSheetPart || !ends_with(part, ".xml")) return 0;
  // The 4 is the length of ".xml". "xl/worksheets/sheet12.xml" leaves "12"; "sheet1a.xml" and
  // "sheet.xml" in that folder give 0, since the digits must be there and fill the whole text.
  const std::string_view digits = part.substr(kSheetPart.size(), part.size() - kSheetPart.size() - 4);
  size_t number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return error == std::errc() && end == digits.data() + digits.size() ? number : 0;
}

// One part of the workbook read chunk by chunk: the element it begins with,
// how it ends and, for a sheet, its rows in order.
class PartText {
 public:
  explicit PartText(bool sheet) : sheet_(sheet) {}

  void add(std::string_view chunk) {
    if (root_.empty()) find_root(chunk);
    tail_.append(chunk);
    // Trimmed only past 512 bytes, and then to the last 256, so small chunks do not each cost an
    // erase.
    if (tail_.size() > 2 * kTailBytes) tail_.erase(0, tail_.size() - kTailBytes);
    if (sheet_) {
      rows_text_.append(chunk);
      count_rows();
    }
  }

  // What is wrong with the part; empty when it is whole.
  std::string fault(size_t rows) const {
    std::string_view end = tail_;
    while (!end.empty() && (end.back() == '\n' || end.back() == '\r' || end.back() == ' ')) end.remove_suffix(1);
    // A part that begins with <worksheet must end with </worksheet>. An empty part has no root and
    // fails here too.
    if (root_.empty() || !ends_with(end, "</" + root_ + ">")) return "is cut short";
    if (sheet_ && (!rows_in_order_ || rows_ != rows)) return "misses rows";
    return {};
  }

 private:
  // The name of the first element, once the head holds its start tag.
  void find_root(std::string_view chunk) {
    // The head grows over several chunks until the root's name is complete, as a chunk may end
    // inside the tag.
    head_.append(chunk.substr(0, kTailBytes));
    for (size_t at = head_.find('<'); at != std::string::npos; at = head_.find('<', at + 1)) {
      // Passes over the XML declaration and any comment or document type before the root element.
      if (at + 1 < head_.size() && (head_[at + 1] == '?' || head_[at + 1] == '!')) continue;
      const size_t end = head_.find_first_of(" \t\r\n/>", at + 1);
      if (end != std::string::npos) root_ = head_.substr(at + 1, end - at - 1);
      return;
    }
  }

  // Counts the rows whose start tags the text holds whole, and keeps the rest.
  void count_rows() {
    size_t at = 0;
    // The last 7 characters may be the beginning of the 8-character row tag cut by the end of the
    // chunk, so they wait for the next one. A text of 100 characters keeps those from 93 on.
    size_t keep = rows_text_.size() - std::min(rows_text_.size(), kRowTag.size() - 1);
    for (size_t found; (found = rows_text_.find(kRowTag, at)) != std::string::npos;) {
      const size_t digits = found + kRowTag.size();
      const size_t quote = rows_text_.find('"', digits);
      // The tag is here but its number may go on in the next chunk, so it is kept from its start.
      // With 24 or more characters and no quote, waiting ends and the text is parsed as it is,
      // which bounds what is kept.
      if (quote == std::string::npos && rows_text_.size() - digits < kMaxRowDigits) {
        keep = found;
        break;
      }
      size_t number = 0;
      const char* const last = rows_text_.data() + (quote == std::string::npos ? rows_text_.size() : quote);
      const auto [end, error] = std::from_chars(rows_text_.data() + digits, last, number);
      // Numbers need only rise, not follow on, because a row without cells is not in the file: 1,
      // 3, 4 pass as three rows, while 1, 3, 3 fail. A lost stretch shows in the count instead.
      // Once false, the flag stays false.
      rows_in_order_ = rows_in_order_ && error == std::errc() && end == last && number > last_row_;
      last_row_ = number;
      ++rows_;
      at = quote == std::string::npos ? rows_text_.size() : quote + 1;
      keep = std::max(keep, at);
    }
    rows_text_.erase(0, std::min(keep, rows_text_.size()));
  }

  const bool sheet_;
  std::string head_;
  std::string root_;
  std::string tail_;
  std::string rows_text_;  // not yet counted
  size_t rows_ = 0;
  size_t last_row_ = 0;
  bool rows_in_order_ = true;
};

// Owns the archive's handle, so that every throw in check_workbook closes it. The handle is null
// when the file could not be opened.
class OpenZip {
 public:
  explicit OpenZip(const std::string& path) : zip_(unzOpen64(path.c_str())) {}
  ~OpenZip() {
    if (zip_ != nullptr) unzClose(zip_);
  }
  OpenZip(const OpenZip&) = delete;
  OpenZip& operator=(const OpenZip&) = delete;
  unzFile get() const { return zip_; }

 private:
  unzFile zip_;
};

}  // namespace

void check_workbook(const std::string& path, const std::vector<size_t>& sheet_rows, const std::string& name) {
  const auto not_whole = [&name](const std::string& what) {
    return IoError("cannot write", name, what + ": a temporary file of the workbook could not be written whole");
  };
  const OpenZip zip(path);
  if (zip.get() == nullptr) throw not_whole("it does not read back as a workbook");
  std::string buffer(kChunk, '\0');
  size_t sheets = 0;
  int step = unzGoToFirstFile(zip.get());
  for (; step == UNZ_OK; step = unzGoToNextFile(zip.get())) {
    char part_name[512];
    unz_file_info64 info;
    if (unzGetCurrentFileInfo64(zip.get(), &info, part_name, sizeof part_name, nullptr, 0, nullptr, 0) != UNZ_OK ||
        unzOpenCurrentFile(zip.get()) != UNZ_OK)
      throw not_whole("a part does not read back");
    const std::string part = part_name;
    const size_t sheet = sheet_number(part);
    PartText text(sheet != 0);
    int got = 0;
    while ((got = unzReadCurrentFile(zip.get(), buffer.data(), static_cast<unsigned>(buffer.size()))) > 0)
      text.add(std::string_view(buffer.data(), static_cast<size_t>(got)));
    // The library compares the checksum in the close, and only for a part read to its end, which
    // is why parts of every kind are read through. The close comes first in the condition so that
    // it also happens after a failed read.
    if (unzCloseCurrentFile(zip.get()) != UNZ_OK || got < 0) throw not_whole("its part " + part + " does not read back");
    // Other parts have no root element to judge; their checksum has been compared by now.
    if (!ends_with(part, ".xml") && !ends_with(part, ".rels")) continue;
    // Must precede the lookup below, which would otherwise read past the end of sheet_rows.
    if (sheet > sheet_rows.size()) throw not_whole("it holds a sheet too many");
    const std::string fault = text.fault(sheet != 0 ? sheet_rows[sheet - 1] : 0);
    if (!fault.empty()) throw not_whole("its part " + part + " " + fault);
    sheets += sheet != 0 ? 1 : 0;
  }
  // The loop also ends on an error, from the first step on; only this code means that all parts
  // were seen.
  if (step != UNZ_END_OF_LIST_OF_FILE) throw not_whole("its parts do not read back");
  if (sheets != sheet_rows.size()) throw not_whole("it misses a sheet");
}

}  // namespace brixtel
