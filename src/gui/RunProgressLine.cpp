/*
 * Builds the one-line status text of a run from its file counts, byte counts and remaining
 * seconds, with one size unit for both byte figures.
 */
#include "gui/RunProgressLine.h"

#include <QObject>

namespace brixtel {

namespace {

// Adding half a unit before the integer division rounds to the nearest: 90 s gives 120 / 60 = 2
// min, 5399 s gives 90 min, and 5400 s gives 7200 / 3600 = 2 h.
QString time_left(int32_t seconds) {
  if (seconds < 90) return QObject::tr("about %1 s left").arg(seconds);
  if (seconds < 90 * 60) return QObject::tr("about %1 min left").arg((seconds + 30) / 60);
  return QObject::tr("about %1 h left").arg((seconds + 1800) / 3600);
}

}  // namespace

QString run_progress_line(const RunProgress& p) {
  struct Unit {
    double bytes;
    const char* name;
  };
  const auto total = static_cast<double>(p.bytes_total);
  // The total picks the unit, so a run's unit stays put as bytes_done grows. A total below 1e6,
  // zero included, is shown in KB.
  const Unit unit = total >= 1e9 ? Unit{1e9, "GB"} : total >= 1e6 ? Unit{1e6, "MB"} : Unit{1e3, "KB"};
  const auto in_unit = [&](int64_t bytes) { return QString::number(static_cast<double>(bytes) / unit.bytes, 'f', 1); };
  QString line = QObject::tr("File %1 of %2 — %3 of %4 %5")
                     .arg(p.file)
                     .arg(p.files)
                     .arg(in_unit(p.bytes_done), in_unit(p.bytes_total), unit.name);
  // A negative seconds_left means no estimate, and the part is left out.
  if (p.seconds_left >= 0) line += QStringLiteral(" — ") + time_left(p.seconds_left);
  return line;
}

}  // namespace brixtel
