// A run's recipe: its inputs, lists folder, number of lists, result name and
// every setting of the window, kept in a small readable file so that the
// same run can be made again, in the window (File > Open Run Settings…) or
// by `brixtel profile --settings FILE`. The window writes one beside the
// result of each of its runs.
//
// The file holds one "key = value" a line; "#" starts a comment line, and
// blank lines are passed over. A key left out keeps its default; "input" may
// come any number of times, in the order of the files. Relative names are
// read against the file's folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/RunSettings.h"

namespace brixtel {

struct RunRecipe {
  std::string lists_folder;  // G_ROOT as chosen; "" for the current folder
  int32_t lists = 3;         // "Number of Basecollo Files"
  RunSettings settings;      // the window's check boxes and choices
  std::string result;        // the result name; "" for none
  std::vector<std::string> inputs;
};

// A line of a run settings file that cannot be read.
class RunRecipeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The keys the file uses, "result" and "input" last.
std::string run_recipe_text(const RunRecipe& recipe);
// Reads text as run_recipe_text writes it. Relative names are taken against
// folder. Throws RunRecipeError naming the line and what is wrong with it.
RunRecipe read_run_recipe(std::string_view text, const std::filesystem::path& folder);

// The file of a run's settings beside its result: "x_collo.txt" gives
// "x_collo.run-settings".
std::string run_recipe_name(const std::string& result);

// Throws IoError, and RunRecipeError with the file's name.
RunRecipe read_run_recipe_file(const std::filesystem::path& path);
// Replaces the file whole. Throws IoError.
void write_run_recipe_file(const std::filesystem::path& path, const RunRecipe& recipe);

}  // namespace brixtel
