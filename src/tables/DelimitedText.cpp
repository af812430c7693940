#include "tables/DelimitedText.h"

#include <charconv>
#include <string>

#include "tables/CellText.h"

namespace brixtel {

namespace {

// The text of the rows goes to the file in blocks of about this many bytes.
constexpr size_t kBlock = 1 << 16;

class DelimitedSink : public RowSink {
 public:
  DelimitedSink(TablesFormat format, const ByteSink& out) : tsv_(format == TablesFormat::kTsv), out_(out) {
    text_.reserve(kBlock + 1024);
  }

  void text(std::string_view value) override {
    separate();
    if (is_utf8(value)) {
      append_text(value);
    } else {
      append_text(utf8_text(value));
    }
  }

  void whole(int64_t value) override {
    separate();
    // The longest int64_t, -9223372036854775808, takes 20 characters, so the conversion always
    // fits.
    char digits[24];
    text_.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
  }

  void decimal(double value, int places) override {
    separate();
    char digits[kDecimalChars];
    text_.append(digits, decimal_chars(digits, value, places));
  }

  void end_row() override {
    text_.push_back('\n');
    first_ = true;
    // Checked at row ends only, so a block holds whole rows and may exceed kBlock.
    if (text_.size() >= kBlock) flush();
  }

  void flush() {
    out_(text_);
    text_.clear();
  }

 private:
  void separate() {
    if (!first_) text_.push_back(tsv_ ? '\t' : ',');
    first_ = false;
  }

  void append_text(std::string_view value) {
    const bool formula = starts_like_formula(value);
    tsv_ ? append_tsv(value, formula) : append_csv(value, formula);
  }

  // A spreadsheet takes a cell that begins with one of these for a formula;
  // such a cell gets a "'" in front, which shows it as text.
  static bool starts_like_formula(std::string_view value) {
    return !value.empty() && std::string_view("=+-@\t\r").find(value.front()) != std::string_view::npos;
  }

  // A backslash, TAB, CR and LF as "\\", "\t", "\r", "\n", so that a cell
  // keeps to its line and the escaping can be undone. A cell that holds a
  // quotation mark, an apostrophe or "#" is put in quotation marks, its own
  // doubled: readers take a quote at a cell's start (and R's read.table an
  // apostrophe, or a "#" anywhere) for the start of a quoted text or a comment.
  void append_tsv(std::string_view value, bool formula) {
    const bool quoted = formula || value.find_first_of("\"'#") != std::string_view::npos;
    if (quoted) text_.push_back('"');
    if (formula) text_.push_back('\'');
    size_t run = 0;
    for (size_t i = 0; i < value.size(); ++i) {
      const char c = value[i];
      const char* escape = c == '\\' ? "\\\\" : c == '\t' ? "\\t" : c == '\r' ? "\\r" : c == '\n' ? "\\n"
                           : c == '"' ? "\"\"" : nullptr;
      if (escape == nullptr) continue;
      text_.append(value.data() + run, i - run);
      text_ += escape;
      run = i + 1;
    }
    text_.append(value.data() + run, value.size() - run);
    if (quoted) text_.push_back('"');
  }

  void append_csv(std::string_view value, bool formula) {
    if (!formula && value.find_first_of(",\"\r\n") == std::string_view::npos) {
      text_ += value;
      return;
    }
    text_.push_back('"');
    if (formula) text_.push_back('\'');
    for (const char c : value) {
      if (c == '"') text_.push_back('"');
      text_.push_back(c);
    }
    text_.push_back('"');
  }

  bool tsv_;
  const ByteSink& out_;
  std::string text_;
  bool first_ = true;
};

}  // namespace

void write_delimited(const Table& table, TablesFormat format, TextWriter& out, bool header, PhaseLooks* looks) {
  write_delimited(table, format, [&out](std::string_view bytes) { out.write(bytes); }, header, looks);
}

void write_delimited(const Table& table, TablesFormat format, const ByteSink& out, bool header, PhaseLooks* looks) {
  DelimitedSink sink(format, out);
  if (header) {
    for (const std::string& name : table.header) sink.text(name);
    sink.end_row();
  }
  for (size_t row = 0; row < table.rows; ++row) {
    if (looks) looks->step();
    table.write_row(row, sink);
  }
  sink.flush();
}

const char* table_extension(TablesFormat format) { return format == TablesFormat::kTsv ? ".tsv" : ".csv"; }

}  // namespace brixtel
