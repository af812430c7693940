#include "gui/DroppedFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace brixtel {

namespace {

constexpr QDir::Filters kEntriesOfAnyAttribute = QDir::Hidden | QDir::System;

// visited holds the canonical folders already searched, so a link back to a
// parent folder is not followed round for ever.
void add_text_files(const QString& folder, QSet<QString>& visited, QStringList& out) {
  const QDir dir(folder);
  if (visited.contains(dir.canonicalPath())) return;
  visited.insert(dir.canonicalPath());
  for (const QString& name : dir.entryList({"*.txt"}, QDir::Files | kEntriesOfAnyAttribute, QDir::Name)) {
    out << dir.filePath(name);
  }
  for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | kEntriesOfAnyAttribute, QDir::Name)) {
    add_text_files(dir.filePath(name), visited, out);
  }
}

}  // namespace

QStringList expand_dropped_names(const QStringList& names) {
  QStringList out;
  for (const QString& name : names) {
    const QFileInfo info(name);
    if (info.isDir()) {
      QSet<QString> visited;
      add_text_files(name, visited, out);
    } else if (info.exists()) {
      out << name;
    }
  }
  return out;
}

}  // namespace brixtel
