/*
 * Serves file texts from a small list ordered by last use, reading a file when it is not there.
 */
#include "gui/results/RunTexts.h"

#include "gui/QtText.h"

namespace brixtel {

void RunTexts::reset(const TextReading& reading) {
  reading_ = reading;
  texts_.clear();
}

const std::string& RunTexts::text(const std::string& path) {
  for (auto it = texts_.begin(); it != texts_.end(); ++it) {
    if (it->first != path) continue;
    // Splicing relinks the entry without copying its text.
    texts_.splice(texts_.begin(), texts_, it);
    return texts_.front().second;
  }
  // Read before the list changes, so a failed read leaves it intact.
  std::string text = read_text(path, reading_).text;
  texts_.emplace_front(path, std::move(text));
  if (texts_.size() > kKept) texts_.pop_back();
  return texts_.front().second;
}

QString RunTexts::shown(std::string_view text) const {
  return reading_.unicode ? QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())) : from_bytes(text);
}

}  // namespace brixtel
