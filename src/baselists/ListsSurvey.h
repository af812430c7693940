// Which base lists a folder holds for the lists a run would read (the number
// of lists and the switches of lists 1 to 3), and the line the window shows
// for it under its settings ("BaseCollo1–3 found; BaseCollo4 missing").
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace brixtel {

struct ListsSurvey {
  std::vector<int32_t> found;    // lists a run would read that are there
  std::vector<int32_t> missing;  // lists a run would read that are not
  std::vector<int32_t> off;      // lists a run would leave out by their switch
};

// Lists 1 to G_BASEWRDMAX of G_ROOT (ending in "/"), found by name without
// regard to letter case as a run finds them. switches: the "On" boxes of
// lists 1 to 3; with all three off a run reads no list at all.
ListsSurvey survey_lists(const std::string& G_ROOT, int32_t G_BASEWRDMAX, const std::array<bool, 3>& switches);

// "BaseCollo1–3, 5 found; BaseCollo4 missing; BaseCollo2 off" (UTF-8; the
// parts that are empty left out), or "No base lists" for none.
std::string lists_line(const ListsSurvey& survey);

}  // namespace brixtel
