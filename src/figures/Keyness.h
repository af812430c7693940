// Keyness of the listed items against a reference corpus: the figures a
// profile of the reference keeps of its types and families, and the rows
// that set them beside the run's own, one for every type and family found in
// either corpus. Read by the keyness table.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "figures/RunFigures.h"

namespace brixtel {

// What keyness needs of a profile: its running words and the frequency of
// each type and family it found.
struct ReferenceFigures {
  struct Item {
    std::string head;
    bool is_head = false;
    bool is_form = false;  // a sequence of inflected forms of an entry
    int64_t frequency = 0;
  };
  // (list, true for a family, the type's text or the family's head)
  using Key = std::tuple<int32_t, bool, std::string>;

  int64_t words = 0;
  std::map<Key, Item> items;
};

// Copies what keyness needs of a finished run's figures.
ReferenceFigures reference_figures(const RunFigures& figures);

struct KeynessRow {
  int32_t list = 0;
  std::string head;
  std::string item;  // the type's text, or the family's head
  const char* role = "";  // "head", "member" or "family"
  int64_t frequency = 0;
  int64_t reference_frequency = 0;
  double log_likelihood = 0;
};

// The rows of every type and family found in the run or in the reference,
// the most key first (G2, then list and text).
std::vector<KeynessRow> keyness_rows(const RunFigures& figures, const ReferenceFigures& reference);

}  // namespace brixtel
