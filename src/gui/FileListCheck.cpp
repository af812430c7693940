/*
 * Turns the result of an input check into one line of text and into marks in the file list. Both
 * work from the same name lists, converted from bytes to QString.
 */
#include "gui/FileListCheck.h"

#include <set>

#include "gui/FileListPane.h"

#include "gui/QtText.h"

namespace brixtel {

namespace {

constexpr qsizetype kNamesShown = 5;

QString files(qsizetype count) {
  return count == 1 ? QObject::tr("1 file") : QObject::tr("%1 files").arg(count);
}

QString some_names(const std::vector<std::string>& names) {
  QStringList shown;
  for (const std::string& name : names) {
    // Of 7 names the first 5 are shown, and the rest become "and 2 more".
    if (shown.size() == kNamesShown) break;
    shown << from_bytes(name);
  }
  QString text = shown.join(", ");
  const auto more = static_cast<qsizetype>(names.size()) - shown.size();
  if (more > 0) text += QObject::tr(" and %1 more").arg(more);
  return text;
}

}  // namespace

// A part without names is left out, so "; " appears only between two parts.
QString input_problems_text(const InputCheck& check) {
  QStringList parts;
  const auto missing = static_cast<qsizetype>(check.missing.size());
  const auto doubled = static_cast<qsizetype>(check.doubled.size());
  if (missing > 0) parts << files(missing) + QObject::tr(" not found: ") + some_names(check.missing);
  if (doubled > 0) parts << files(doubled) + QObject::tr(" listed twice: ") + some_names(check.doubled);
  return parts.join("; ");
}

void mark_lines(FileListPane& list, const std::vector<std::string>& names) {
  std::set<QString> marked;
  // A set suffices for a name listed twice: mark() compares by text and colours each row that has
  // it.
  for (const std::string& name : names) marked.insert(from_bytes(name));
  list.mark(marked);
}

}  // namespace brixtel
