// Folders named as inputs (given to `brixtel profile` or dropped on the
// window) stand for the text files under them. The program's own outputs
// there, result files, base lists and tables folders, are passed over and
// counted, so a corpus folder that also holds results of earlier runs
// profiles the same.
#pragma once

#include <string>
#include <vector>

namespace brixtel {

struct ExpandedInputs {
  std::vector<std::string> files;
  // One line per folder that held outputs of this program:
  // "Passed over N of this program's own files in FOLDER".
  std::vector<std::string> notes;
};

// Whether the leaf of name is one of this program's own outputs: a result
// file (it holds "_collo.") or a base list or one of its by-products (it
// begins with "basecollo"), ignoring letter case.
bool is_own_output(const std::string& name);

// names in order, each folder replaced by its ".txt" files (letter case
// ignored) and those of its subfolders: a folder's own files first, by name
// in byte order, then each subfolder's, by name. Tables folders of earlier
// runs ("report_collo_tables") are not searched; a folder reached again
// through a link is not searched twice. Any other name stays as it is.
ExpandedInputs expand_input_names(const std::vector<std::string>& names);

}  // namespace brixtel
