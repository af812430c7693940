/*
 * Sorts the list numbers 1 to G_BASEWRDMAX into found, missing and off, and words the result as
 * one line. survey_lists checks the switches before the disk, so a list that is off is not
 * reported as missing.
 */
#include "baselists/ListsSurvey.h"

#include "core/BaseListNames.h"
#include "io/FileNames.h"

namespace brixtel {

namespace {

// "1–3, 5": runs of two or more numbers joined by an en dash.
std::string numbers_text(const std::vector<int32_t>& numbers) {
  std::string text;
  for (size_t i = 0; i < numbers.size();) {
    // Expects ascending numbers. For 1, 2, 3, 5 the first run ends at index 2 and gives "1–3",
    // then i moves to 3 and adds ", 5".
    size_t last = i;
    while (last + 1 < numbers.size() && numbers[last + 1] == numbers[last] + 1) ++last;
    if (!text.empty()) text += ", ";
    text += std::to_string(numbers[i]);
    if (last > i) text += "\u2013" + std::to_string(numbers[last]);
    i = last + 1;
  }
  return text;
}

}  // namespace

ListsSurvey survey_lists(const std::string& G_ROOT, int32_t G_BASEWRDMAX, const std::array<bool, 3>& switches) {
  FLAGS_REC flags;
  flags.BASEONE = switches[0];
  flags.BASETWO = switches[1];
  flags.BASETHREE = switches[2];
  const bool any_list = flags.BASEONE || flags.BASETWO || flags.BASETHREE;
  ListsSurvey survey;
  for (int32_t N = 1; N <= G_BASEWRDMAX; ++N) {
    // With lists 1 to 3 all off, the later lists count as off too, whatever list_active says of
    // them.
    if (!any_list || !list_active(flags, N)) {
      survey.off.push_back(N);
    } else if (file_exists_nocase(base_list_name(G_ROOT, N))) {
      survey.found.push_back(N);
    } else {
      survey.missing.push_back(N);
    }
  }
  return survey;
}

std::string lists_line(const ListsSurvey& survey) {
  std::string line;
  const auto add = [&line](const std::vector<int32_t>& numbers, const char* what) {
    if (numbers.empty()) return;
    if (!line.empty()) line += "; ";
    line += "BaseCollo" + numbers_text(numbers) + " " + what;
  };
  add(survey.found, "found");
  add(survey.missing, "missing");
  add(survey.off, "off");
  // The line is empty just when all three groups are, as with a G_BASEWRDMAX of 0.
  return line.empty() ? "No base lists" : line;
}

}  // namespace brixtel
