/*
 * Turns a run's logged warnings and its files' counts of invalid bytes into lines for the results
 * view, the logged ones first.
 */
#include "gui/results/RunWarnings.h"

#include <QFileInfo>
#include <QObject>

#include "gui/QtText.h"

namespace brixtel {

QStringList run_warnings(const std::vector<FileFigures>& files, const std::vector<std::string>& logged) {
  QStringList warnings;
  for (const std::string& line : logged) warnings << from_bytes(line).trimmed();
  for (const FileFigures& file : files) {
    // A file with 3 invalid sequences gets one line, giving the count and the first one's line
    // number; files with none add nothing.
    if (file.invalid == 0) continue;
    const QString sequences = file.invalid == 1 ? QObject::tr("1 invalid byte sequence")
                                                : QObject::tr("%1 invalid byte sequences").arg(file.invalid);
    warnings << QObject::tr("%1: %2, the first in line %3; is the encoding chosen right?")
                    .arg(QFileInfo(from_bytes(file.path)).fileName(), sequences)
                    .arg(file.first_invalid_line);
  }
  return warnings;
}

}  // namespace brixtel
