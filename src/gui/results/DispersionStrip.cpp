/*
 * Turns line counts and hits into positions from 0 to 1 and paints them. set_files() builds the
 * running totals in starts_, which file_start() and place() divide by the last entry, and
 * paintEvent() scales the results to the widget's width. set_files() comes before set_hits(),
 * since it drops the hits.
 */
#include "gui/results/DispersionStrip.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

namespace brixtel {

namespace {
constexpr int kHeight = 28;
constexpr int kFileTick = 6;  // the height of a file's start mark, above and below
}  // namespace

DispersionStrip::DispersionStrip(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setToolTip(tr("The hits shown along the corpus; ticks mark where the files start"));
}

void DispersionStrip::set_files(std::vector<int64_t> lines) {
  // Counts 10, 0 and 5 give starts_ 0, 10, 11, 16: an empty file counts as one line, so it keeps a
  // width and the total is never zero. With no files only the 0 remains, which the size checks
  // below catch.
  starts_.assign(1, 0);
  for (const int64_t count : lines) starts_.push_back(starts_.back() + std::max<int64_t>(count, 1));
  // Old hits hold file numbers of the former list.
  hits_.clear();
  update();
}

void DispersionStrip::set_hits(std::vector<Hit> hits) {
  hits_ = std::move(hits);
  update();
}

double DispersionStrip::file_start(size_t file) const {
  if (starts_.size() < 2 || file >= starts_.size()) return 0;
  return static_cast<double>(starts_[file]) / static_cast<double>(starts_.back());
}

double DispersionStrip::place(const Hit& hit) const {
  const auto file = static_cast<size_t>(hit.file);
  if (starts_.size() < 2 || file + 1 >= starts_.size()) return 0;
  // The middle of the hit's line, kept inside its file.
  const int64_t line = std::clamp<int64_t>(hit.line, 1, starts_[file + 1] - starts_[file]);
  return (static_cast<double>(starts_[file] + line) - 0.5) / static_cast<double>(starts_.back());
}

QSize DispersionStrip::sizeHint() const { return {200, kHeight}; }

void DispersionStrip::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const QRect strip = rect().adjusted(1, kFileTick, -1, -kFileTick);
  painter.fillRect(rect(), palette().base());
  painter.setPen(palette().mid().color());
  painter.drawLine(strip.left(), strip.center().y(), strip.right(), strip.center().y());
  const auto x_of = [&](double at) { return strip.left() + static_cast<int>(at * strip.width()); };
  for (size_t file = 0; file + 1 < starts_.size(); ++file) {
    const int x = x_of(file_start(file));
    painter.drawLine(x, 0, x, height());
  }
  // The loop marks starts only, so the end of the last file is drawn here.
  if (starts_.size() >= 2) painter.drawLine(strip.right(), 0, strip.right(), height());
  painter.setPen(QPen(palette().highlight().color(), 2));
  for (const Hit& hit : hits_) {
    const int x = x_of(place(hit));
    painter.drawLine(x, strip.top(), x, strip.bottom());
  }
}

}  // namespace brixtel
