/*
 * Turns a run's settings into lines of text and back. Writing and reading share one table of
 * on/off settings, while the other keys are handled by hand on both sides and must be kept in
 * step. Reading starts from a default recipe and overwrites it line by line, stopping at the first
 * line it cannot accept. The file functions at the end wrap the two text functions, adding the
 * folder for relative names and the file's name in errors.
 */
#include "core/RunRecipe.h"

#include <charconv>
#include <optional>

#include "io/PathText.h"
#include "io/TextFile.h"

namespace brixtel {

namespace {

constexpr const char* kHeading = "# BrixtelApp run settings: one \"key = value\" a line";
constexpr int32_t kMaxLists = 256;

// The on/off settings by their keys, in the order written.
struct Switch {
  // The accessor returns a reference, so the writer reads a setting and the reader assigns it
  // through the same table entry.
  const char* key;
  bool& (*of)(RunSettings&);
};
// An entry added here is both written and understood by the reader; renaming a key makes files
// that use the old one fail as an unknown setting.
const Switch kSwitches[] = {
    {"list1", [](RunSettings& s) -> bool& { return s.Basewrd1_on; }},
    {"list2", [](RunSettings& s) -> bool& { return s.Basewrd2_on; }},
    {"list3", [](RunSettings& s) -> bool& { return s.Basewrd3_on; }},
    {"update", [](RunSettings& s) -> bool& { return s.Udate_Basewords; }},
    {"zero", [](RunSettings& s) -> bool& { return s.Zero_base; }},
    {"ignore-angle", [](RunSettings& s) -> bool& { return s.Ignore_Angle; }},
    {"batch", [](RunSettings& s) -> bool& { return s.BatchFiles; }},
    {"tables", [](RunSettings& s) -> bool& { return s.save_tables; }},
    {"workbook", [](RunSettings& s) -> bool& { return s.save_workbook; }},
    {"unicode", [](RunSettings& s) -> bool& { return s.text.unicode; }},
    {"within-sentences", [](RunSettings& s) -> bool& { return s.within_sentences; }},
    {"across-lines", [](RunSettings& s) -> bool& { return s.across_lines; }},
};

// Should several flags be set, the first in this order wins, so the file holds exactly one sort
// word.
const char* sort_word(const RunSettings& s) {
  if (s.sortbyalpha) return "alpha";
  if (s.sortbyfreq) return "freq";
  if (s.sortbyrange) return "range";
  return "none";
}

const char* encoding_word(Encoding encoding) {
  switch (encoding) {
    case Encoding::kUtf8: return "utf-8";
    case Encoding::kUtf16: return "utf-16";
    case Encoding::kWindows1252: return "windows-1252";
    // Leaves the switch for the shared return below, which also gives a value outside the
    // enumeration a word.
    case Encoding::kAuto: break;
  }
  return "auto";
}

// The result is a view into the argument, so the text behind it must outlive its use.
std::string_view trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

// Resolves a name by its text alone, without looking at the disk: folder "runs/may" and name
// "../a.txt" give "runs/a.txt". Absolute names, and every name when no folder is given, come back
// unchanged.
std::string against(const std::filesystem::path& folder, std::string_view name) {
  const std::filesystem::path given = fs_path(name);
  if (given.is_absolute() || folder.empty()) return std::string(name);
  return path_text((folder / given).lexically_normal());
}

}  // namespace

// Settings without a key here, such as threads, dialect or tables_dir, are not kept and come back
// as their defaults.
std::string run_recipe_text(const RunRecipe& recipe) {
  // A copy, because the table's accessors need a settings object they could modify.
  RunSettings s = recipe.settings;
  std::string text = std::string(kHeading) + "\n";
  const auto line = [&text](std::string_view key, std::string_view value) {
    text.append(key).append(" = ").append(value).append("\n");
  };
  line("lists-folder", recipe.lists_folder);
  line("lists", std::to_string(recipe.lists));
  for (const Switch& sw : kSwitches) line(sw.key, sw.of(s) ? "on" : "off");
  line("sort", sort_word(s));
  line("tables-format", s.tables_format == TablesFormat::kCsv ? "csv" : "tsv");
  line("encoding", encoding_word(s.text.encoding));
  // Empty forms are written as "off", which the reader turns back into the empty string.
  line("forms", s.forms.empty() ? "off" : s.forms);
  line("max-gap", std::to_string(s.max_gap));
  for (const std::string& reference : s.reference_files) line("reference", reference);
  line("result", recipe.result);
  for (const std::string& input : recipe.inputs) line("input", input);
  return text;
}

RunRecipe read_run_recipe(std::string_view text, const std::filesystem::path& folder) {
  RunRecipe recipe;
  RunSettings& s = recipe.settings;
  int number = 0;
  for (const std::string& raw : split_lines(text, LineEnds::kLfOrCrLf)) {
    ++number;
    const std::string_view line = trimmed(raw);
    if (line.empty() || line.front() == '#') continue;
    // Only builds the error; the callers throw it. The number counts blank and comment lines too,
    // so it matches the line seen in an editor.
    const auto fail = [number](const std::string& what) -> RunRecipeError {
      return RunRecipeError("line " + std::to_string(number) + ": " + what);
    };
    // Split at the first "=", so a value may hold more of them: "input = a=b.txt" names the file
    // "a=b.txt".
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) throw fail("no \"key = value\"");
    const std::string key(trimmed(line.substr(0, equals)));
    const std::string_view value = trimmed(line.substr(equals + 1));
    const auto on_off = [&]() {
      if (value == "on") return true;
      if (value == "off") return false;
      throw fail(key + " takes on or off");
    };
    bool known = false;
    for (const Switch& sw : kSwitches) {
      if (key != sw.key) continue;
      sw.of(s) = on_off();
      known = true;
    }
    if (known) continue;
    if (key == "lists-folder") {
      // An empty value must bypass the folder step, which would otherwise turn it into the folder
      // itself.
      recipe.lists_folder = value.empty() ? "" : against(folder, value);
    } else if (key == "lists") {
      int32_t lists = -1;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), lists);
      // The end check refuses trailing characters such as "3x"; an empty value or an overflowing
      // number is caught by the error code.
      if (error != std::errc() || end != value.data() + value.size() || lists < 0 || lists > kMaxLists)
        throw fail("lists takes a number from 0 to " + std::to_string(kMaxLists));
      recipe.lists = lists;
    } else if (key == "sort") {
      if (value != "alpha" && value != "freq" && value != "range" && value != "none")
        throw fail("sort takes alpha, freq, range or none");
      // All three flags are assigned, since alpha is on by default and would otherwise stay on
      // beside "freq" or "range".
      s.sortbyalpha = value == "alpha";
      s.sortbyfreq = value == "freq";
      s.sortbyrange = value == "range";
    } else if (key == "tables-format") {
      if (value != "tsv" && value != "csv") throw fail("tables-format takes tsv or csv");
      s.tables_format = value == "csv" ? TablesFormat::kCsv : TablesFormat::kTsv;
    } else if (key == "encoding") {
      const std::optional<Encoding> encoding = encoding_named(value);
      if (!encoding) throw fail("encoding takes auto, utf-8, utf-16 or windows-1252");
      s.text.encoding = *encoding;
    } else if (key == "forms") {
      // off, en, or a lemma list file, named against the settings file's folder.
      s.forms = value == "off" || value.empty() ? "" : value == "en" ? "en" : against(folder, value);
    } else if (key == "max-gap") {
      int gap = -1;
      const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), gap);
      if (error != std::errc() || end != value.data() + value.size() || gap < 0 || gap > kLongestGap)
        throw fail("max-gap takes a number from 0 to " + std::to_string(kLongestGap));
      s.max_gap = gap;
    } else if (key == "reference") {
      if (value.empty()) throw fail("reference needs a file or folder name");
      // References and inputs add up in file order, whereas for the other keys the last line wins.
      s.reference_files.push_back(against(folder, value));
    } else if (key == "result") {
      recipe.result = value.empty() ? "" : against(folder, value);
    } else if (key == "input") {
      if (value.empty()) throw fail("input needs a file name");
      recipe.inputs.push_back(against(folder, value));
    } else {
      throw fail("unknown setting " + key);
    }
  }
  // Checked after the last line because the two keys may come in either order; the error therefore
  // carries no line number.
  if (s.Zero_base && !s.Udate_Basewords) throw RunRecipeError("zero = on needs update = on");
  return recipe;
}

std::string run_recipe_name(const std::string& result) {
  // Only the last extension is replaced, so "a_collo.b_collo.txt" gives
  // "a_collo.b_collo.run-settings".
  return path_text(fs_path(result).replace_extension(".run-settings"));
}

RunRecipe read_run_recipe_file(const std::filesystem::path& path) {
  // Read outside the try block, so a file error passes through unchanged.
  const std::string text = read_file(path_text(path));
  try {
    return read_run_recipe(text, path.parent_path());
  } catch (const RunRecipeError& error) {
    throw RunRecipeError(path_text(path) + ", " + error.what());
  }
}

void write_run_recipe_file(const std::filesystem::path& path, const RunRecipe& recipe) {
  TextWriter file(path_text(path), TextWriter::Mode::kWhole);
  file.write(run_recipe_text(recipe));
  file.close();
}

}  // namespace brixtel
