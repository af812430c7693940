/*
 * Turns the arguments of the candidates command into a CandidatesOptions, starting from its
 * defaults. One loop over ArgReader collects plain arguments as inputs and tries an option first
 * against the names that take a value here, then against the shared readers, then against the bare
 * switches. A bad value or an unknown name ends the parse with UsageError; a repeated option such
 * as --out replaces the earlier value.
 */
#include "cli/CandidatesOptions.h"

#include <array>
#include <utility>

#include "cli/ArgReader.h"
#include "cli/Command.h"
#include "cli/ProfileOptions.h"

namespace brixtel::cli {

namespace {

constexpr int kMaxThreshold = 999999999;
// 1048576 megabytes, which the shift in the parser turns into 2^40 bytes.
constexpr int kMaxMemoryMegabytes = 1 << 20;

// Names are matched exactly, case included. measure_of() spells them out again in its message, so
// a new measure needs an entry here, a higher array count and a longer message.
constexpr std::array<std::pair<const char*, CandidateMeasure>, 7> kMeasures = {{
    {"frequency", CandidateMeasure::kFrequency},
    {"range", CandidateMeasure::kRange},
    {"dp", CandidateMeasure::kDp},
    {"mi", CandidateMeasure::kMi},
    {"t-score", CandidateMeasure::kTScore},
    {"log-dice", CandidateMeasure::kLogDice},
    {"log-likelihood", CandidateMeasure::kLogLikelihood},
}};

CandidateMeasure measure_of(const std::string& text) {
  for (const auto& [name, measure] : kMeasures)
    if (text == name) return measure;
  throw UsageError("--by takes frequency, range, dp, mi, t-score, log-dice or log-likelihood");
}

// "--n 2-5" or "--n 3".
void read_lengths(const std::string& text, CandidateOptions& options) {
  const size_t dash = text.find('-');
  // Without a dash substr() takes the whole text, so "3" gives low and high "3", a range of one
  // length.
  const std::string low = text.substr(0, dash);
  const std::string high = dash == std::string::npos ? low : text.substr(dash + 1);
  const auto digit = [](const std::string& part) { return part.size() == 1 && part[0] >= '2' && part[0] <= '5'; };
  // Both parts are single digits when they are compared, so the order of the strings is that of
  // the numbers: "2-5" gives 2 and 5, while "5-2" and "2-" are refused.
  if (!digit(low) || !digit(high) || high < low) throw UsageError("--n takes a length or a range from 2 to 5, as 2-5");
  options.shortest = low[0] - '0';
  options.longest = high[0] - '0';
}

}  // namespace

CandidatesOptions parse_candidates_options(const std::vector<std::string>& args) {
  CandidatesOptions options;
  RunSettings& settings = options.settings;
  CandidateOptions& candidates = options.candidates;
  ArgReader reader(args);
  while (reader.next()) {
    if (!reader.at_option()) {
      options.inputs.push_back(reader.plain());
      continue;
    }
    const std::string& option = reader.option();
    if (option == "--root") {
      options.root = reader.value();
      // An empty root stands for the current folder when --root is absent, so an empty value given
      // explicitly is refused and not taken for that default.
      if (options.root.empty()) throw UsageError("--root needs a folder");
    } else if (option == "--lists") {
      options.lists = reader.number(99);
    } else if (option == "--off") {
      read_off_option(reader, settings);
    } else if (option == "--out") {
      options.out = reader.value();
      if (options.out.empty()) throw UsageError("--out needs a name");
    } else if (option == "--n") {
      read_lengths(reader.value(), candidates);
    } else if (option == "--min-freq") {
      candidates.min_frequency = reader.number(kMaxThreshold);
    } else if (option == "--min-range") {
      candidates.min_range = reader.number(kMaxThreshold);
    } else if (option == "--top") {
      candidates.top = static_cast<size_t>(reader.number(kMaxThreshold));
    } else if (option == "--by") {
      candidates.rank_by = measure_of(reader.value());
    } else if (option == "--memory") {
      const int megabytes = reader.number(kMaxMemoryMegabytes);
      if (megabytes < 16) throw UsageError("--memory takes 16 (megabytes) or more");
      // Widened before the shift: 2048 megabytes are 2^31 bytes, too many for a 32-bit int.
      candidates.memory_bytes = static_cast<size_t>(megabytes) << 20;
    } else if (option == "--tables-format") {
      settings.tables_format = tables_format_of(reader.value());
    } else if (option == "--as-list") {
      options.outputs.as_list = reader.value();
      if (options.outputs.as_list.empty()) throw UsageError("--as-list needs a file name");
    } else if (read_word_option(reader, settings) || read_text_option(reader, settings.text)) {
      // A shared reader has taken the option and its value, if any, so the no_value() check below
      // must not see it.
      continue;
    } else {
      reader.no_value();
      if (option == "--workbook") {
        options.outputs.workbook = true;
      } else if (option == "--across-lines") {
        settings.across_lines = true;
      } else {
        throw UsageError("unknown option " + option);
      }
    }
  }
  // Checked after the loop, because inputs may stand before, between or after the options.
  if (options.inputs.empty()) throw UsageError("no input file given");
  return options;
}

}  // namespace brixtel::cli
