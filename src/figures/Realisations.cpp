/*
 * Tallies hits in rows_, in order of first appearance, while by_key_ maps each entry and its words
 * to a row index, which stays right when rows_ grows and moves.
 */
#include "figures/Realisations.h"

#include <algorithm>
#include <tuple>

namespace brixtel {

void Realisations::add(std::string_view entry, std::string_view words, int32_t file) {
  std::string key;
  key.reserve(entry.size() + 1 + words.size());
  key.append(entry).push_back('\t');
  key.append(words);
  const auto [found, is_new] = by_key_.try_emplace(std::move(key), rows_.size());
  if (is_new) rows_.push_back(Realisation{std::string(entry), std::string(words), 0, 0, 0});
  Realisation& row = rows_[found->second];
  ++row.frequency;
  // last_file starts at 0 and files at 1, so the first hit raises range. Hits in files 1, 1 and 2
  // give a range of 2.
  if (row.last_file != file) {
    ++row.range;
    row.last_file = file;
  }
}

// The pointers lead into rows_ and hold only until the next add or clear. Swapping frequency
// between the two sides sorts it downwards.
std::vector<const Realisation*> Realisations::sorted() const {
  std::vector<const Realisation*> rows;
  rows.reserve(rows_.size());
  for (const Realisation& row : rows_) rows.push_back(&row);
  std::sort(rows.begin(), rows.end(), [](const Realisation* a, const Realisation* b) {
    return std::tie(a->entry, b->frequency, a->words) < std::tie(b->entry, a->frequency, b->words);
  });
  return rows;
}

}  // namespace brixtel
