/*
 * Finds what would keep a profile run from starting and words it with the options that get past
 * it. run_cannot_start tests the result name, then the inputs, then the base lists, and returns
 * the first problem; an empty string means none was found. For the lists, missing_lists gathers
 * those not there and leaving_out works out the switches that do without them.
 */
#include "cli/RunGuide.h"

#include <algorithm>
#include <cstdint>

#include "baselists/ListsSurvey.h"
#include "io/FileNames.h"

namespace brixtel::cli {

namespace {

std::string joined(const std::vector<std::string>& parts, const std::string& separator) {
  std::string text;
  // The separator goes in only once text holds something, so none leads or trails.
  for (const std::string& part : parts) text += (text.empty() ? "" : separator) + part;
  return text;
}

// "--lists 1 or --off 2,3": the settings that leave the missing lists out.
std::string leaving_out(const std::vector<int32_t>& missing, const ListsSurvey& survey) {
  std::vector<std::string> switches;
  int32_t lowest_numbered = 0;  // the lowest missing list above 3, which the number of lists leaves out
  for (const int32_t N : missing) {
    if (N <= 3) {
      switches.push_back(std::to_string(N));
    } else if (lowest_numbered == 0) {
      // The first number above 3 is kept as the lowest, and front() is used the same way below, so
      // missing must be in ascending order and not empty.
      lowest_numbered = N;
    }
  }
  std::vector<std::string> together;
  if (!switches.empty()) together.push_back("--off " + joined(switches, ","));
  // One less than the lowest missing number drops it and all lists above it: with 2 and 5 missing
  // the result is "--off 2 --lists 4".
  if (lowest_numbered > 0) together.push_back("--lists " + std::to_string(lowest_numbered - 1));
  std::string ways = joined(together, " ");
  // Fewer lists alone does it too when no list found lies above the lowest missing one.
  const int32_t lowest = missing.front();
  const bool found_above = std::any_of(survey.found.begin(), survey.found.end(), [&](int32_t N) { return N > lowest; });
  // With 2 missing and nothing found above it, "--lists 1 or " is put in front. List 1 is left out
  // because the count would be 0, and above 3 ways already holds the same --lists text.
  if (lowest > 1 && lowest <= 3 && !found_above) ways = "--lists " + std::to_string(lowest - 1) + " or " + ways;
  return ways;
}

std::string missing_lists(const ProfileOptions& options, const std::string& G_ROOT) {
  const RunSettings& s = options.settings;
  const ListsSurvey survey = survey_lists(G_ROOT, options.lists, {s.Basewrd1_on, s.Basewrd2_on, s.Basewrd3_on});
  std::vector<int32_t> missing;
  std::vector<std::string> names;
  std::vector<std::string> misnamed;
  for (const int32_t N : survey.missing) {
    const std::string name = "BaseCollo" + std::to_string(N);
    const std::string candidate = misnamed_candidate(G_ROOT, name);
    // The run asks to rename such a file and, told to, goes ahead.
    if (!candidate.empty() && options.rename_misnamed) continue;
    // names and missing grow together; misnamed gets an entry only where a candidate file exists.
    missing.push_back(N);
    names.push_back(name + ".txt");
    if (!candidate.empty()) misnamed.push_back(candidate);
  }
  if (missing.empty()) return {};
  std::string text = joined(names, ", ") + " not found in " + G_ROOT + ", cannot run: give --root DIR for the folder of your lists";
  if (!misnamed.empty()) text += ", --rename-misnamed to give " + joined(misnamed, ", ") + " the list's name";
  const std::string leave = leaving_out(missing, survey);
  if (!leave.empty()) text += ", or leave " + std::string(missing.size() == 1 ? "it" : "them") + " out with " + leave;
  return text;
}

}  // namespace

std::string run_cannot_start(const ProfileOptions& options, const std::string& G_ROOT,
                             const std::vector<std::string>& files) {
  // In batch mode the results are named after the inputs, so no --out is needed.
  if (options.out.empty() && !options.settings.BatchFiles)
    return "no result file named, cannot run: give --out NAME (NAME_collo.txt is written), or --batch for a result "
           "beside each input file";
  if (files.empty())
    return "the folders given hold no .txt file, cannot run: name the input files or folders after the options";
  return missing_lists(options, G_ROOT);
}

std::string clash_fix(const std::string& clash, bool batch) {
  // The choice rests on how the clash message begins, so these openings must match the wording of
  // output_clash.
  if (clash.starts_with("The tables")) return "name another folder with --tables=DIR";
  if (clash.starts_with("The concordance file")) return "name another file with --kwic FILE";
  if (batch) return "rename one of the inputs";
  return "name another result file with --out NAME";
}

}  // namespace brixtel::cli
