#include "tables/Workbook.h"

#include <xlsxwriter.h>

#include <algorithm>

#include "io/IoError.h"
#include "tables/CellText.h"

namespace brixtel {

namespace {

// Column widths in characters: at least a number's, at most a readable line's.
constexpr double kMinWidth = 8;
constexpr double kMaxWidth = 60;
// The most characters a cell of a sheet holds.
constexpr size_t kMaxCellText = 32767;

// The number format of a decimal with `places` places ("0.00").
lxw_format* decimal_format(lxw_workbook* book, std::vector<lxw_format*>& formats, int places) {
  const auto index = static_cast<size_t>(places);
  if (formats.size() <= index) formats.resize(index + 1, nullptr);
  if (formats[index] == nullptr) {
    formats[index] = workbook_add_format(book);
    const std::string pattern = places == 0 ? "0" : "0." + std::string(index, '0');
    format_set_num_format(formats[index], pattern.c_str());
  }
  return formats[index];
}

// The characters of a UTF-8 text, for its column's width.
double width_of(const std::string& text) {
  return static_cast<double>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

class Sheet {
 public:
  Sheet(lxw_workbook* book, lxw_worksheet* sheet, lxw_format* bold, std::vector<lxw_format*>& decimals)
      : book_(book), sheet_(sheet), bold_(bold), decimals_(decimals) {}

  void write(const Table& table) {
    widths_.assign(table.header.size(), kMinWidth);
    for (size_t col = 0; col < table.header.size(); ++col) text(0, col, utf8_text(table.header[col]), bold_);
    for (size_t r = 0; r < table.rows.size(); ++r) {
      const std::vector<Cell>& row = table.rows[r];
      for (size_t col = 0; col < row.size(); ++col) cell(static_cast<lxw_row_t>(r + 1), col, row[col]);
    }
    worksheet_freeze_panes(sheet_, 1, 0);
    const auto last_col = static_cast<lxw_col_t>(std::max<size_t>(widths_.size(), 1) - 1);
    worksheet_autofilter(sheet_, 0, 0, static_cast<lxw_row_t>(table.rows.size()), last_col);
    for (size_t col = 0; col < widths_.size(); ++col)
      worksheet_set_column(sheet_, static_cast<lxw_col_t>(col), static_cast<lxw_col_t>(col),
                           std::min(widths_[col] + 2, kMaxWidth), nullptr);
  }

 private:
  void cell(lxw_row_t row, size_t col, const Cell& value) {
    const auto c = static_cast<lxw_col_t>(col);
    if (const auto* whole = std::get_if<int64_t>(&value)) {
      worksheet_write_number(sheet_, row, c, static_cast<double>(*whole), nullptr);
      widen(col, width_of(std::to_string(*whole)));
    } else if (const auto* decimal = std::get_if<Decimal>(&value)) {
      worksheet_write_number(sheet_, row, c, decimal->value, decimal_format(book_, decimals_, decimal->places));
      widen(col, width_of(decimal_text(decimal->value, decimal->places)));
    } else {
      text(row, col, utf8_text(std::get<std::string>(value)), nullptr);
    }
  }

  void text(lxw_row_t row, size_t col, std::string value, lxw_format* format) {
    if (value.size() > kMaxCellText) {
      // Cut at the start of a character.
      size_t cut = kMaxCellText;
      while (cut > 0 && (static_cast<unsigned char>(value[cut]) & 0xC0) == 0x80) --cut;
      value.resize(cut);
    }
    worksheet_write_string(sheet_, row, static_cast<lxw_col_t>(col), value.c_str(), format);
    widen(col, width_of(value));
  }

  void widen(size_t col, double width) {
    if (col >= widths_.size()) widths_.resize(col + 1, kMinWidth);
    widths_[col] = std::max(widths_[col], width);
  }

  lxw_workbook* book_;
  lxw_worksheet* sheet_;
  lxw_format* bold_;
  std::vector<lxw_format*>& decimals_;
  std::vector<double> widths_;
};

}  // namespace

void write_workbook(const std::string& path, const std::vector<Table>& tables) {
  // Rows go to a temporary file as they are written, so memory stays small
  // however long the tables are; the sheets are written row after row.
  lxw_workbook_options options{};
  options.constant_memory = LXW_TRUE;
  lxw_workbook* book = workbook_new_opt(path.c_str(), &options);
  if (book == nullptr) throw IoError("Cannot create", path, "the workbook could not be started");
  lxw_format* bold = workbook_add_format(book);
  format_set_bold(bold);
  std::vector<lxw_format*> decimals;
  for (const Table& table : tables) {
    lxw_worksheet* sheet = workbook_add_worksheet(book, table.name.c_str());
    if (sheet == nullptr) {
      workbook_close(book);
      throw IoError("Cannot write", path, "no sheet " + table.name);
    }
    Sheet(book, sheet, bold, decimals).write(table);
  }
  const lxw_error error = workbook_close(book);
  if (error != LXW_NO_ERROR) throw IoError("Cannot write", path, lxw_strerror(error));
}

}  // namespace brixtel
