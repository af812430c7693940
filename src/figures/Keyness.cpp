/*
 * Sets a run's item frequencies beside a reference's and ranks them by G2. reference_figures
 * reduces either profile to a map with the same kind of key; keyness_rows joins the two maps,
 * scores the rows and sorts them. Where both have an item, its head and role come from the run.
 */
#include "figures/Keyness.h"

#include <algorithm>

#include "figures/Association.h"

namespace brixtel {

namespace {

int64_t words_of(const RunFigures& figures) {
  int64_t words = 0;
  for (const FileFigures& file : figures.files) words += file.words;
  return words;
}

const char* role_of(bool family, const ReferenceFigures::Item& item) {
  if (family) return "family";
  return item.is_head ? "head" : item.is_form ? "form" : "member";
}

}  // namespace

ReferenceFigures reference_figures(const RunFigures& figures) {
  ReferenceFigures reference;
  reference.words = words_of(figures);
  // The bool in the key keeps a type apart from a family of the same text, so a head that occurred
  // has one entry as a type and another for its family.
  for (const TypeFigures& type : figures.types)
    reference.items[{type.list, false, std::string(type.text)}] = {std::string(type.head), type.is_head,
                                                                   !type.form_of.empty(), type.frequency};
  for (const FamilyFigures& family : figures.families)
    reference.items[{family.list, true, std::string(family.head)}] = {std::string(family.head), true, false,
                                                                      family.family_frequency};
  return reference;
}

std::vector<KeynessRow> keyness_rows(const RunFigures& figures, const ReferenceFigures& reference) {
  // The run's items, then those only the reference found.
  ReferenceFigures own = reference_figures(figures);
  std::vector<KeynessRow> rows;
  const auto add = [&rows](const ReferenceFigures::Key& key, const ReferenceFigures::Item& item, int64_t frequency,
                           int64_t reference_frequency) {
    const auto& [list, family, text] = key;
    rows.push_back(KeynessRow{list, item.head, text, role_of(family, item), frequency, reference_frequency, 0});
  };
  for (const auto& [key, item] : own.items) {
    const auto found = reference.items.find(key);
    add(key, item, item.frequency, found == reference.items.end() ? 0 : found->second.frequency);
  }
  // Items found in both were added above; skipping them here leaves one row for each key.
  for (const auto& [key, item] : reference.items)
    if (own.items.find(key) == own.items.end()) add(key, item, 0, item.frequency);
  // G2 grows with a difference in either direction, so a high row may be an item rarer than in the
  // reference; the two frequencies tell which.
  for (KeynessRow& row : rows)
    row.log_likelihood = log_likelihood(KeyCounts{row.frequency, own.words, row.reference_frequency, reference.words});
  // Rows equal in G2, list and text, such as a family and its only type, keep the order they were
  // added in.
  std::stable_sort(rows.begin(), rows.end(), [](const KeynessRow& a, const KeynessRow& b) {
    if (a.log_likelihood != b.log_likelihood) return a.log_likelihood > b.log_likelihood;
    return std::tie(a.list, a.item) < std::tie(b.list, b.item);
  });
  return rows;
}

}  // namespace brixtel
