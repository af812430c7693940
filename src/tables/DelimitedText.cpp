#include "tables/DelimitedText.h"

#include "tables/CellText.h"

namespace brixtel {

namespace {

void append_tsv_cell(std::string& out, const std::string& text) {
  for (const char c : text) {
    switch (c) {
      case '\t': out += "\\t"; break;
      case '\r': out += "\\r"; break;
      case '\n': out += "\\n"; break;
      default: out.push_back(c);
    }
  }
}

void append_csv_cell(std::string& out, const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) {
    out += text;
    return;
  }
  out.push_back('"');
  for (const char c : text) {
    if (c == '"') out.push_back('"');
    out.push_back(c);
  }
  out.push_back('"');
}

}  // namespace

std::string delimited_text(const Table& table, TablesFormat format) {
  const bool tsv = format == TablesFormat::kTsv;
  const char separator = tsv ? '\t' : ',';
  std::string out;
  const auto append_row = [&](const auto& cells, const auto& text_of) {
    for (size_t i = 0; i < cells.size(); ++i) {
      if (i > 0) out.push_back(separator);
      const std::string text = text_of(cells[i]);
      tsv ? append_tsv_cell(out, text) : append_csv_cell(out, text);
    }
    out.push_back('\n');
  };
  append_row(table.header, [](const std::string& name) { return utf8_text(name); });
  for (const std::vector<Cell>& row : table.rows) append_row(row, [](const Cell& cell) { return cell_text(cell); });
  return out;
}

const char* table_extension(TablesFormat format) { return format == TablesFormat::kTsv ? ".tsv" : ".csv"; }

}  // namespace brixtel
