// The settings of the main window as a plain value, with the controls'
// defaults. Taken once when a command starts.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "io/TextDecoding.h"

namespace brixtel {

// Tokenizer behaviour: the 64-bit deliverable's or the 32-bit deliverable's.
enum class Dialect { k64, k32 };

constexpr Dialect default_dialect() {
#if defined(BRIXTEL_DEFAULT_DIALECT_32)
  return Dialect::k32;
#else
  return Dialect::k64;
#endif
}

// The most words a gap ("...") in a list entry may stand for.
inline constexpr int kLongestGap = 10;

// How the analysis tables are written as delimited text.
enum class TablesFormat { kTsv, kCsv };

struct RunSettings {
  bool Basewrd1_on = true;      // "Basecollo1 On"
  bool Basewrd2_on = true;      // "Basecollo2 On"
  bool Basewrd3_on = true;      // "Basecollo3 On"
  bool sortbyalpha = true;      // "Sort by Alpha"
  bool sortbyfreq = false;      // "Sort by Freq"
  bool sortbyrange = false;     // "Sort by Range"
  bool Udate_Basewords = false; // "Update Basecollos"
  bool Zero_base = false;       // "Zero Basecollos"
  bool Ignore_Angle = false;    // "Ignore '<>'"
  bool within_sentences = false;  // "Within sentences": no collocation spans a sentence end
  // "Across line ends": within a paragraph a line end reads as a blank; an
  // empty line or one of blanks ends the paragraph.
  bool across_lines = false;
  // "Gap": the most words "..." in a list entry stands for, 0 to kLongestGap.
  int max_gap = 3;
  bool BatchFiles = false;      // "BatchFiles"
  Dialect dialect = default_dialect();
  // Threads that scan an input file's lines: 0 for one a core. The result
  // is the same for every number.
  unsigned threads = 0;
  // "Save tables": the analysis tables are written beside the result
  // file, into tables_dir when it is set.
  bool save_tables = false;
  // "Workbook": the saved tables also as the workbook tables.xlsx.
  bool save_workbook = false;
  std::string tables_dir;
  TablesFormat tables_format = TablesFormat::kTsv;
  // "Unicode (UTF-8) text": files decoded, letters of every script. Off, text
  // is read as bytes and only a to z are letters.
  TextReading text;
  // Hits kept a type (file, line and place of its first occurrences) for
  // the concordance and the window's results; 0 keeps none.
  size_t hits_per_type = 0;
  // Where the hits in context are written as TSV; "" for nowhere.
  std::string kwic_file;
  // A reference corpus: its files are profiled first with the same settings,
  // and the tables get the keyness of every listed item against it.
  std::vector<std::string> reference_files;
  // The figures gathered for a reader even without tables or hits.
  bool keep_figures = false;
  // A list rewritten by an update keeps its previous version as a backup.
  bool keep_backups = true;
  // "Inflected forms": "" for off, "en" for English, or a lemma list file;
  // entries then also match the sequences of their words' forms.
  std::string forms;
};

}  // namespace brixtel
