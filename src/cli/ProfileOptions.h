// The options of `brixtel profile`: the window's settings, the result name
// and the file list, read from the command line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "cli/ArgReader.h"
#include "core/RunSettings.h"

namespace brixtel::cli {

struct ProfileOptions {
  std::string root;       // --root as given; empty for the current folder
  int32_t lists = 3;      // "Number of Basecollo Files"
  RunSettings settings;   // the check boxes
  std::string out;        // --out as given; empty when not set
  bool rename_misnamed = false;
  std::vector<std::string> inputs;  // the "Files to process", as given
};

// "--settings FILE" gives what the file keeps where it stands: options after
// it change it, and input files on the command line take the place of its.
// Throws UsageError.
ProfileOptions parse_profile_options(const std::vector<std::string>& args);

// The values of --tables-format and --dialect. Throw UsageError.
TablesFormat tables_format_of(const std::string& text);
Dialect dialect_of(const std::string& text);

// Reads "--utf8" or "--encoding ENC" (which implies --utf8) into reading;
// false when the reader stands on another option. Throws UsageError.
bool read_text_option(ArgReader& reader, TextReading& reading);

// Reads an option that changes how text and entries split into words:
// "--dialect 64|32", "--ignore-angle", "--sentences"; false when the reader
// stands on another option. Throws UsageError.
bool read_word_option(ArgReader& reader, RunSettings& settings);

// "--off K" or "--off 2,3": unticks the "On" boxes of those lists. Throws UsageError.
void read_off_option(ArgReader& reader, RunSettings& settings);

// G_ROOT: the folder with "/" added unless it ends in one; for an empty
// folder the absolute current folder plus "/".
std::string root_folder(const std::string& root);

}  // namespace brixtel::cli
