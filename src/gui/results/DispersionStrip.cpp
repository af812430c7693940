/*
 * Draws the corpus as one horizontal scale from 0 to 1 and turns files, hits and mouse positions
 * into places on it. set_files() builds the running line totals that the other calculations divide
 * by, so it comes before set_hits(). Painting takes its places from file_start() and place(),
 * while the tooltip goes the other way through file_at(). Until there is a file, the lookups
 * return 0, -1 or an empty name.
 */
#include "gui/results/DispersionStrip.h"

#include <QFileInfo>
#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>

namespace brixtel {

namespace {
constexpr int kHeight = 28;
constexpr int kFileTick = 6;  // the height of a file's start mark, above and below
constexpr int kLabelGap = 3;  // between a file's start mark and its name
constexpr int kShortestLabel = 4;  // letters of a name worth writing
}  // namespace

DispersionStrip::DispersionStrip(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  setToolTip(tr("The hits shown along the corpus; ticks mark where the files start"));
}

// Hits are dropped too, since their file numbers refer to the files before.
void DispersionStrip::set_files(QStringList names, std::vector<int64_t> lines) {
  names_.clear();
  for (const QString& name : names) names_ << QFileInfo(name).fileName();
  starts_.assign(1, 0);
  // Lines of 10, 0 and 5 give starts of 0, 10, 11 and 16. Counting an empty file as one line keeps
  // the total above zero and gives place() a valid range to clamp to.
  for (const int64_t count : lines) starts_.push_back(starts_.back() + std::max<int64_t>(count, 1));
  hits_.clear();
  update();
}

void DispersionStrip::set_hits(std::vector<Hit> hits) {
  hits_ = std::move(hits);
  update();
}

// With starts 0, 10, 11 and 16, file 1 starts at 10 / 16 = 0.625. One past the last file is
// accepted and gives 1, which label() needs for the last file's width.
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

int DispersionStrip::file_at(double at) const {
  if (starts_.size() < 2 || at < 0 || at > 1) return -1;
  const auto line = static_cast<int64_t>(at * static_cast<double>(starts_.back()));
  const auto after = std::upper_bound(starts_.begin(), starts_.end() - 1, line);
  return static_cast<int>(after - starts_.begin()) - 1;
}

QString DispersionStrip::label(size_t file, int width) const {
  if (file >= static_cast<size_t>(names_.size()) || file + 1 >= starts_.size()) return {};
  // A file with half of a strip 200 wide has 100 - 6 = 94 pixels for its name.
  const int room = static_cast<int>((file_start(file + 1) - file_start(file)) * width) - 2 * kLabelGap;
  const QFontMetrics metrics = fontMetrics();
  if (room < metrics.averageCharWidth() * kShortestLabel) return {};
  return metrics.elidedText(names_[static_cast<qsizetype>(file)], Qt::ElideMiddle, room);
}

bool DispersionStrip::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QWidget::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const int file = file_at(static_cast<double>(help->pos().x()) / std::max(1, width()));
  // Off the files, the base class shows the general tooltip instead.
  if (file < 0 || file >= names_.size()) return QWidget::event(event);
  QToolTip::showText(help->globalPos(), names_[file], this);
  return true;
}

QSize DispersionStrip::sizeHint() const { return {200, kHeight + fontMetrics().height()}; }

void DispersionStrip::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  const int label_height = fontMetrics().height();
  // The names go above the hit marks. At the hinted height, 28 - 2 * 6 = 16 pixels remain for the
  // marks.
  const QRect strip = rect().adjusted(1, label_height + kFileTick, -1, -kFileTick);
  painter.fillRect(rect(), palette().base());
  painter.setPen(palette().mid().color());
  painter.drawLine(strip.left(), strip.center().y(), strip.right(), strip.center().y());
  const auto x_of = [&](double at) { return strip.left() + static_cast<int>(at * strip.width()); };
  for (size_t file = 0; file + 1 < starts_.size(); ++file) {
    const int x = x_of(file_start(file));
    painter.drawLine(x, 0, x, height());
  }
  painter.setPen(palette().text().color());
  for (size_t file = 0; file + 1 < starts_.size(); ++file) {
    const QString name = label(file, strip.width());
    if (!name.isEmpty()) painter.drawText(x_of(file_start(file)) + kLabelGap, label_height - 2, name);
  }
  // The corpus's end has no file start of its own, and x_of(1) would fall one pixel past the
  // strip.
  if (starts_.size() >= 2) painter.drawLine(strip.right(), 0, strip.right(), height());
  // Hits are drawn last so that file marks and names do not cover them.
  painter.setPen(QPen(palette().highlight().color(), 2));
  for (const Hit& hit : hits_) {
    const int x = x_of(place(hit));
    painter.drawLine(x, strip.top(), x, strip.bottom());
  }
}

}  // namespace brixtel
