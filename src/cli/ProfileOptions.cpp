#include "cli/ProfileOptions.h"

#include <filesystem>

#include "cli/ArgReader.h"
#include "cli/Command.h"

namespace brixtel::cli {

namespace {

constexpr int kMaxThreads = 64;

// "--sort": at most one of the three boxes ticked.
void set_sort(RunSettings& settings, const std::string& order) {
  settings.sortbyalpha = order == "alpha";
  settings.sortbyfreq = order == "freq";
  settings.sortbyrange = order == "range";
  if (order != "alpha" && order != "freq" && order != "range" && order != "none")
    throw UsageError("--sort takes alpha, freq, range or none");
}

Dialect dialect_of(const std::string& text) {
  if (text == "64") return Dialect::k64;
  if (text == "32") return Dialect::k32;
  throw UsageError("--dialect takes 64 or 32");
}

}  // namespace

ProfileOptions parse_profile_options(const std::vector<std::string>& args) {
  ProfileOptions options;
  RunSettings& settings = options.settings;
  ArgReader reader(args);
  while (reader.next()) {
    if (!reader.at_option()) {
      options.inputs.push_back(reader.plain());
      continue;
    }
    const std::string& option = reader.option();
    if (option == "--root") {
      options.root = reader.value();
      if (options.root.empty()) throw UsageError("--root needs a folder");
    } else if (option == "--lists") {
      options.lists = reader.number(99);
    } else if (option == "--off") {
      const int list = reader.number(3);
      if (list == 0) throw UsageError("--off takes 1, 2 or 3");
      (list == 1 ? settings.Basewrd1_on : list == 2 ? settings.Basewrd2_on : settings.Basewrd3_on) = false;
    } else if (option == "--sort") {
      set_sort(settings, reader.value());
    } else if (option == "--out") {
      options.out = reader.value();
      if (options.out.empty()) throw UsageError("--out needs a file name");
    } else if (option == "--dialect") {
      settings.dialect = dialect_of(reader.value());
    } else if (option == "--threads") {
      settings.threads = static_cast<unsigned>(reader.number(kMaxThreads));
    } else {
      reader.no_value();
      if (option == "--update") {
        settings.Udate_Basewords = true;
      } else if (option == "--zero") {
        settings.Zero_base = true;
      } else if (option == "--ignore-angle") {
        settings.Ignore_Angle = true;
      } else if (option == "--batch") {
        settings.BatchFiles = true;
      } else if (option == "--rename-misnamed") {
        options.rename_misnamed = true;
      } else {
        throw UsageError("unknown option " + option);
      }
    }
  }
  if (settings.Zero_base && !settings.Udate_Basewords) throw UsageError("--zero needs --update");
  if (options.inputs.empty()) throw UsageError("no input file given");
  return options;
}

std::string root_folder(const std::string& root) {
  std::string folder = root.empty() ? std::filesystem::current_path().string() : root;
  if (folder.back() != '/') folder.push_back('/');
  return folder;
}

}  // namespace brixtel::cli
