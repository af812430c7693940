#include "tables/Workbook.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <utility>

#include "io/IoError.h"
#include "tables/CellText.h"
#include "tables/WorkbookCheck.h"
#include "io/PathText.h"

namespace brixtel {

namespace {

// Column widths in characters: at least a number's, at most a readable line's.
constexpr double kMinWidth = 8;
constexpr double kMaxWidth = 60;
// The most characters a cell of a sheet holds.
constexpr size_t kMaxCellText = 32767;

// The rows a sheet holds below its header row.
constexpr size_t kMaxSheetRows = LXW_ROW_MAX - 1;

// The library's reason for error, and for the errors of a failed call of
// the system, the system's (errno, set to 0 before the library was called).
std::string reason_of(lxw_error error) {
  std::string reason = lxw_strerror(error);
  const bool system_call = error == LXW_ERROR_CREATING_XLSX_FILE || error == LXW_ERROR_CREATING_TMPFILE ||
                           error == LXW_ERROR_READING_TMPFILE || error == LXW_ERROR_ZIP_FILE_OPERATION ||
                           error == LXW_ERROR_ZIP_FILE_ADD || error == LXW_ERROR_ZIP_CLOSE;
  if (system_call && errno != 0) reason += std::string(" (") + std::strerror(errno) + ")";
  return reason;
}

// Throws IoError for path unless error is LXW_NO_ERROR.
void check(lxw_error error, const std::string& path) {
  if (error != LXW_NO_ERROR) throw IoError("cannot write", path, reason_of(error));
}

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
size_t width_of(std::string_view text) {
  return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// The columns of a table its sheet holds.
size_t sheet_columns(const Table& table) {
  return table.file_columns > kWorkbookFileColumns ? table.header.size() - table.file_columns : table.header.size();
}

// One sheet, written row after row as the table's rows arrive; cells past the
// sheet's columns are left out.
class Sheet : public RowSink {
 public:
  Sheet(lxw_workbook* book, lxw_worksheet* sheet, lxw_format* bold, std::vector<lxw_format*>& decimals,
        const std::string& path)
      : book_(book), sheet_(sheet), bold_(bold), decimals_(decimals), path_(path) {}

  // The rows written that hold a cell: those the sheet's file has.
  size_t write(const Table& table, const std::atomic<bool>& dropped, const StopRequest* stop) {
    columns_ = sheet_columns(table);
    widths_.assign(columns_, 0);
    for (col_ = 0; col_ < columns_; ++col_) string(table.header[col_], bold_);
    end_row();
    const auto go_on = [&] {
      return !dropped.load(std::memory_order_relaxed) && !(stop && stop->requested(RunPhase::kWorkbook));
    };
    const size_t rows = std::min(table.rows, kMaxSheetRows);
    for (size_t row = 0; row < rows && go_on(); ++row) table.write_row(row, *this);
    worksheet_freeze_panes(sheet_, 1, 0);
    const auto last_col = static_cast<lxw_col_t>(std::max<size_t>(columns_, 1) - 1);
    check(worksheet_autofilter(sheet_, 0, 0, static_cast<lxw_row_t>(rows), last_col), path_);
    for (size_t col = 0; col < columns_; ++col)
      check(worksheet_set_column(sheet_, static_cast<lxw_col_t>(col), static_cast<lxw_col_t>(col),
                                 std::min(std::max(static_cast<double>(widths_[col]), kMinWidth) + 2, kMaxWidth),
                                 nullptr),
            path_);
    return rows_with_cells_;
  }

  void text(std::string_view value) override {
    if (col_ < columns_) string(value, nullptr);
    ++col_;
  }

  void whole(int64_t value) override {
    if (col_ < columns_) {
      check(worksheet_write_number(sheet_, row_, static_cast<lxw_col_t>(col_), static_cast<double>(value), nullptr),
            path_);
      cells_in_row_ = true;
      char digits[24];
      widen(static_cast<size_t>(std::to_chars(digits, digits + sizeof digits, value).ptr - digits));
    }
    ++col_;
  }

  void decimal(double value, int places) override {
    if (col_ < columns_) {
      check(worksheet_write_number(sheet_, row_, static_cast<lxw_col_t>(col_), value,
                                   decimal_format(book_, decimals_, places)),
            path_);
      cells_in_row_ = true;
      char digits[kDecimalChars];
      widen(static_cast<size_t>(decimal_chars(digits, value, places) - digits));
    }
    ++col_;
  }

  void end_row() override {
    rows_with_cells_ += cells_in_row_ ? 1 : 0;
    cells_in_row_ = false;
    ++row_;
    col_ = 0;
  }

 private:
  // Writes a text at the current cell.
  void string(std::string_view value, lxw_format* format) {
    std::string text = is_utf8(value) ? std::string(value) : utf8_text(value);
    if (text.size() > kMaxCellText) {
      // Cut at the start of a character.
      size_t cut = kMaxCellText;
      while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
      text.resize(cut);
    }
    check(worksheet_write_string(sheet_, row_, static_cast<lxw_col_t>(col_), text.c_str(), format), path_);
    // The library keeps no empty text without a format.
    cells_in_row_ = cells_in_row_ || !text.empty() || format != nullptr;
    widen(width_of(text));
  }

  void widen(size_t width) { widths_[col_] = std::max(widths_[col_], width); }

  lxw_workbook* book_;
  lxw_worksheet* sheet_;
  lxw_format* bold_;
  std::vector<lxw_format*>& decimals_;
  const std::string& path_;
  size_t columns_ = 0;
  std::vector<size_t> widths_;
  lxw_row_t row_ = 0;
  size_t col_ = 0;
  bool cells_in_row_ = false;
  size_t rows_with_cells_ = 0;
};

}  // namespace

WorkbookWriter::WorkbookWriter(const std::string& path, const std::string& name)
    : path_(path), name_(name.empty() ? path : name) {
  // Rows go to temporary files as they are written, so memory stays small
  // however long the tables are; the sheets are written row after row. The
  // temporary files are made beside the workbook, not in the system's
  // temporary folder: the library does not notice when they cannot be
  // written, but where they are the workbook is too, and that it notices.
  std::string folder = path_text(fs_path(path).parent_path());
  if (folder.empty()) folder = ".";
  lxw_workbook_options options{};
  options.constant_memory = LXW_TRUE;
  options.tmpdir = folder.data();
  errno = 0;
  book_ = workbook_new_opt(path.c_str(), &options);
  if (book_ == nullptr)
    throw IoError("cannot create", name_, errno != 0 ? std::strerror(errno) : "the workbook could not be started");
}

WorkbookWriter::~WorkbookWriter() {
  if (book_ == nullptr) return;
  // The library closes a sheet's temporary file of rows only in the close:
  // a workbook freed without it would keep them open until the process
  // ends, and on Windows under their names in the workbook's folder.
  lxw_worksheet* sheet = nullptr;
  STAILQ_FOREACH(sheet, book_->worksheets, list_pointers) {
    if (sheet->optimize_tmpfile != nullptr) std::fclose(sheet->optimize_tmpfile);
    sheet->optimize_tmpfile = sheet->file = nullptr;
  }
  lxw_workbook_free(book_);
}

bool WorkbookWriter::add_sheets(const std::vector<Table>& tables, const std::atomic<bool>& dropped,
                                const StopRequest* stop) {
  lxw_format* bold = workbook_add_format(book_);
  if (bold == nullptr) throw IoError("cannot write", name_, "out of memory");
  format_set_bold(bold);
  std::vector<lxw_format*> decimals;
  for (const Table& table : tables) {
    lxw_worksheet* sheet = workbook_add_worksheet(book_, table.name.c_str());
    if (sheet == nullptr) throw IoError("cannot write", name_, "no sheet " + table.name);
    sheet_rows_.push_back(Sheet(book_, sheet, bold, decimals, name_).write(table, dropped, stop));
  }
  return !dropped.load(std::memory_order_relaxed) && !(stop && stop->requested());
}

void WorkbookWriter::close() {
  // The close writes the file and frees the workbook, whatever it returns.
  lxw_workbook* const closing = std::exchange(book_, nullptr);
  errno = 0;
  check(workbook_close(closing), name_);
  check_workbook(path_, sheet_rows_, name_);
}

void write_workbook(const std::string& path, const std::vector<Table>& tables, const std::atomic<bool>& dropped,
                    const StopRequest* stop) {
  WorkbookWriter book(path);
  if (book.add_sheets(tables, dropped, stop)) book.close();
}

}  // namespace brixtel
