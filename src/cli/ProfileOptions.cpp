/*
 * Turns the arguments of a profile run into a ProfileOptions, or throws UsageError when something
 * does not fit. parse_profile_options walks the arguments once, left to right, and offers some
 * options to helpers that return false when the option is not theirs. A settings file is read at
 * its place in the walk, so its values replace earlier ones and can be changed by later ones.
 * Rules that tie options to each other are checked after the walk, when the whole command line is
 * known.
 */
#include "cli/ProfileOptions.h"

#include <filesystem>
#include <optional>

#include "cli/ArgReader.h"
#include "cli/Command.h"
#include "core/RunRecipe.h"
#include "io/IoError.h"
#include "io/FileNames.h"
#include "io/PathText.h"

namespace brixtel::cli {

namespace {

constexpr int kMaxThreads = 64;
constexpr int kDefaultHitsPerType = 50;
constexpr int kMaxHitsPerType = 1000000;

// "--sort": at most one of the three boxes ticked.
void set_sort(RunSettings& settings, const std::string& order) {
  // All three are written on every call, so a later --sort replaces an earlier one and "none"
  // leaves all of them false.
  settings.sortbyalpha = order == "alpha";
  settings.sortbyfreq = order == "freq";
  settings.sortbyrange = order == "range";
  if (order != "alpha" && order != "freq" && order != "range" && order != "none")
    throw UsageError("--sort takes alpha, freq, range or none");
}

// Whether the argument after "--tables" names its folder rather than an input
// file: an existing file or a name ending in ".txt" is an input.
bool names_tables_folder(const std::string& arg) {
  // The size test comes first because size() - 4 would wrap around for a shorter name. "Words.TXT"
  // counts as an input whether or not it exists.
  const bool txt = arg.size() >= 4 && equals_nocase(arg.substr(arg.size() - 4), ".txt");
  // A name that does not exist yet passes as a folder; an existing file does not, whatever its
  // ending.
  return !txt && !std::filesystem::is_regular_file(fs_path(arg));
}

// "--settings FILE": the run the file keeps, as the options before it and
// after it would give it; its inputs are kept apart, as inputs given on the
// command line replace them.
void read_settings_file(ProfileOptions& options, const std::string& path, std::vector<std::string>& inputs) {
  RunRecipe recipe;
  // Both kinds of failure become UsageError, so callers see one exception type, with the option
  // named before the reason.
  try {
    recipe = read_run_recipe_file(path);
  } catch (const IoError& error) {
    throw UsageError(std::string("--settings: ") + error.what());
  } catch (const RunRecipeError& error) {
    throw UsageError(std::string("--settings: ") + error.what());
  }
  // These four are replaced whole, not merged, so what earlier options put in them is lost;
  // rename_misnamed is not touched and stays as it was.
  options.root = recipe.lists_folder;
  options.lists = recipe.lists;
  options.settings = recipe.settings;
  // As with --reference, the keyness goes with the tables.
  if (!options.settings.reference_files.empty()) options.settings.save_tables = true;
  options.out = recipe.result;
  // Assigned, not appended: with two --settings options only the second file's inputs remain.
  inputs = recipe.inputs;
}

}  // namespace

TablesFormat tables_format_of(const std::string& text) {
  if (text == "tsv") return TablesFormat::kTsv;
  if (text == "csv") return TablesFormat::kCsv;
  throw UsageError("--tables-format takes tsv or csv");
}

Dialect dialect_of(const std::string& text) {
  if (text == "64") return Dialect::k64;
  if (text == "32") return Dialect::k32;
  throw UsageError("--dialect takes 64 or 32");
}

void read_off_option(ArgReader& reader, RunSettings& settings) {
  // The reader is given only the upper limit 3, so 0 is refused here. "--off 2,3" clears
  // Basewrd2_on and Basewrd3_on and leaves Basewrd1_on alone, so repeated --off options add up.
  for (const int list : reader.numbers(3)) {
    if (list == 0) throw UsageError("--off takes 1, 2 or 3");
    (list == 1 ? settings.Basewrd1_on : list == 2 ? settings.Basewrd2_on : settings.Basewrd3_on) = false;
  }
}

bool read_text_option(ArgReader& reader, TextReading& reading) {
  if (reader.option() == "--encoding") {
    const std::optional<Encoding> encoding = encoding_named(reader.value());
    if (!encoding) throw UsageError("--encoding takes utf-8, utf-16, windows-1252 or auto");
    reading.encoding = *encoding;
    reading.unicode = true;
    return true;
  }
  // Returns before any value is taken from the reader, so the caller can still try the option
  // elsewhere.
  if (reader.option() != "--utf8") return false;
  reader.no_value();
  reading.unicode = true;
  return true;
}

bool read_word_option(ArgReader& reader, RunSettings& settings) {
  if (reader.option() == "--dialect") {
    settings.dialect = dialect_of(reader.value());
    return true;
  }
  // The pointer picks the switch so that both options share the steps below; null means the option
  // belongs to neither, and nothing has been changed.
  bool* flag = reader.option() == "--ignore-angle" ? &settings.Ignore_Angle
               : reader.option() == "--sentences"  ? &settings.within_sentences
                                                   : nullptr;
  if (flag == nullptr) return false;
  reader.no_value();
  *flag = true;
  return true;
}

ProfileOptions parse_profile_options(const std::vector<std::string>& args) {
  ProfileOptions options;
  // This reference stays good after --settings, because read_settings_file assigns into the same
  // object instead of replacing it.
  RunSettings& settings = options.settings;
  ArgReader reader(args);
  bool tables_format_given = false;
  // Empty until the option is seen, so the checks after the loop can tell an absent
  // --hits-per-type from a given number.
  std::optional<int> hits_per_type;
  std::vector<std::string> settings_inputs;
  while (reader.next()) {
    if (!reader.at_option()) {
      options.inputs.push_back(reader.plain());
      continue;
    }
    const std::string& option = reader.option();
    if (option == "--settings") {
      read_settings_file(options, reader.value(), settings_inputs);
    } else if (option == "--root") {
      options.root = reader.value();
      if (options.root.empty()) throw UsageError("--root needs a folder");
    } else if (option == "--lists") {
      options.lists = reader.number(99);
    } else if (option == "--off") {
      read_off_option(reader, settings);
    } else if (option == "--sort") {
      set_sort(settings, reader.value());
    } else if (option == "--out") {
      options.out = reader.value();
      if (options.out.empty()) throw UsageError("--out needs a file name");
    } else if (read_word_option(reader, settings)) {
      continue;
    } else if (option == "--tables") {
      settings.save_tables = true;
      // The reader uses names_tables_folder to decide about the next argument: in "--tables a.txt"
      // it stays an input and tables_dir becomes empty, while a folder name is taken as the value.
      settings.tables_dir = reader.optional_value(names_tables_folder).value_or("");
    } else if (option == "--tables-format") {
      settings.tables_format = tables_format_of(reader.value());
      tables_format_given = true;
    } else if (option == "--reference") {
      // The keyness goes with the tables.
      settings.reference_files.push_back(reader.value());
      // Looks at the entry just added; each further --reference adds another one to the list.
      if (settings.reference_files.back().empty()) throw UsageError("--reference needs a file or folder");
      settings.save_tables = true;
    } else if (option == "--kwic") {
      settings.kwic_file = reader.value();
      if (settings.kwic_file.empty()) throw UsageError("--kwic needs a file name");
    } else if (option == "--hits-per-type") {
      hits_per_type = reader.number(kMaxHitsPerType);
      // The limit passed to number() is an upper one, so zero needs its own test.
      if (*hits_per_type == 0) throw UsageError("--hits-per-type takes 1 to " + std::to_string(kMaxHitsPerType));
    } else if (option == "--forms") {
      settings.forms = reader.value();
      if (settings.forms.empty()) throw UsageError("--forms needs \"en\" or a lemma list file");
    } else if (option == "--max-gap") {
      settings.max_gap = reader.number(kLongestGap);
    } else if (option == "--threads") {
      settings.threads = static_cast<unsigned>(reader.number(kMaxThreads));
    } else if (read_text_option(reader, settings.text)) {
      continue;
    } else {
      // The options left are plain switches, so the test for a stray value is made once, before
      // the name is looked at.
      reader.no_value();
      if (option == "--update") {
        settings.Udate_Basewords = true;
      } else if (option == "--zero") {
        settings.Zero_base = true;
      } else if (option == "--across-lines") {
        settings.across_lines = true;
      } else if (option == "--workbook") {
        settings.save_workbook = true;
      } else if (option == "--batch") {
        settings.BatchFiles = true;
      } else if (option == "--no-backup") {
        settings.keep_backups = false;
      } else if (option == "--rename-misnamed") {
        options.rename_misnamed = true;
      } else {
        throw UsageError("unknown option " + option);
      }
    }
  }
  // Tested only now so that "--zero --update" and "--update --zero" mean the same, and so that
  // switches set by a settings file count too.
  if (settings.Zero_base && !settings.Udate_Basewords) throw UsageError("--zero needs --update");
  // Only a format given on the command line is held to this; one that came from a settings file
  // does not set tables_format_given.
  if (tables_format_given && !settings.save_tables && settings.kwic_file.empty())
    throw UsageError("--tables-format needs --tables or --kwic");
  if (settings.save_workbook && !settings.save_tables) throw UsageError("--workbook needs --tables");
  if (hits_per_type && settings.kwic_file.empty()) throw UsageError("--hits-per-type needs --kwic");
  if (!settings.kwic_file.empty()) settings.hits_per_type = static_cast<size_t>(hits_per_type.value_or(kDefaultHitsPerType));
  // The settings file's inputs are a fallback: a single input on the command line sets all of them
  // aside.
  if (options.inputs.empty()) options.inputs = settings_inputs;
  if (options.inputs.empty()) throw UsageError("no input file given");
  return options;
}

std::string root_folder(const std::string& root) {
  // Only an empty root is made absolute; a relative one such as "lists" stays relative and gets
  // its separator.
  return with_separator(root.empty() ? path_text(std::filesystem::current_path()) : root);
}

}  // namespace brixtel::cli
