/*
 * Replaces each folder among the input names by the .txt files under it, subfolders included,
 * leaving out files that look like this program's own lists and results. expand_input_names
 * handles the names in order and add_text_files does the recursive walk, sharing one visited set
 * and one counter per name. What was passed over ends up as a note.
 */
#include "core/InputFolders.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <system_error>

#include "io/Text.h"
#include "io/PathText.h"

namespace brixtel {

namespace fs = std::filesystem;

namespace {

// The tables folder a run saves beside its result: "report_collo.txt" gives
// "report_collo_tables".
bool is_tables_folder(const std::string& leaf) {
  const std::string name = to_lower(leaf);
  return name.find("_collo") != std::string::npos && name.ends_with("_tables");
}

bool ends_with_txt(const std::string& leaf) {
  return leaf.size() >= 4 && to_lower(leaf.substr(leaf.size() - 4)) == ".txt";
}

std::string joined(const std::string& folder, const std::string& leaf) {
  return folder.empty() ? leaf : with_separator(folder) + leaf;
}

// Adds the text files under folder to out; counts the outputs passed over.
void add_text_files(const std::string& folder, std::set<fs::path>& visited, std::vector<std::string>& out,
                    int& passed_over) {
  std::error_code ec;
  const fs::path canonical = fs::canonical(fs_path(folder), ec);
  // The canonical path makes links to one folder compare equal, so a link back to a parent cannot
  // recurse forever. A folder that cannot be resolved is skipped without a message.
  if (ec || !visited.insert(canonical).second) return;
  std::vector<std::string> files;
  std::vector<std::string> folders;
  for (fs::directory_iterator it(fs_path(folder), ec), end; !ec && it != end; it.increment(ec)) {
    const fs::directory_entry& entry = *it;
    const std::string leaf = path_text(entry.path().filename());
    std::error_code kind_ec;
    if (entry.is_directory(kind_ec)) {
      if (is_tables_folder(leaf)) {
        // Counts as one, however many files the folder holds.
        ++passed_over;
      } else {
        folders.push_back(leaf);
      }
    } else if (ends_with_txt(leaf)) {
      files.push_back(leaf);
    }
  }
  // Directory order is unspecified; sorting gives the same list on every run, with a folder's own
  // files before those of its subfolders.
  std::sort(files.begin(), files.end());
  std::sort(folders.begin(), folders.end());
  for (const std::string& leaf : files) {
    if (is_own_output(leaf)) {
      ++passed_over;
    } else {
      out.push_back(joined(folder, leaf));
    }
  }
  for (const std::string& leaf : folders) add_text_files(joined(folder, leaf), visited, out, passed_over);
}

}  // namespace

bool is_own_output(const std::string& name) {
  const std::string leaf = to_lower(path_text(fs_path(name).filename()));
  // The list name must open the leaf: "BaseCollo4.txt" matches, "my_basecollo.txt" does not.
  return leaf.find("_collo.") != std::string::npos || leaf.rfind("basecollo", 0) == 0;
}

ExpandedInputs expand_input_names(const std::vector<std::string>& names) {
  ExpandedInputs expanded;
  for (const std::string& name : names) {
    std::error_code ec;
    // A name that is no folder goes through unchanged, even if missing or one of the program's own
    // outputs.
    if (!fs::is_directory(fs_path(name), ec)) {
      expanded.files.push_back(name);
      continue;
    }
    std::set<fs::path> visited;
    int passed_over = 0;
    add_text_files(name, visited, expanded.files, passed_over);
    if (passed_over > 0)
      expanded.notes.push_back("Passed over " + std::to_string(passed_over) + " of this program's own files in " +
                               name);
  }
  return expanded;
}

}  // namespace brixtel
