/*
 * Keeps the dropped names that exist, lets expand_input_names turn them into files and notes, and
 * converts between Qt strings and bytes on the way in and out.
 */
#include "gui/DroppedFiles.h"

#include <QFileInfo>
#include <string>
#include <vector>

#include "core/InputFolders.h"
#include "gui/QtText.h"

namespace brixtel {

DroppedNames expand_dropped_names(const QStringList& names) {
  std::vector<std::string> existing;
  for (const QString& name : names) {
    // A name that does not exist is left out without a note.
    if (QFileInfo::exists(name)) existing.push_back(to_bytes(name));
  }
  const ExpandedInputs expanded = expand_input_names(existing);
  DroppedNames dropped;
  for (const std::string& file : expanded.files) dropped.files << from_bytes(file);
  for (const std::string& note : expanded.notes) dropped.notes << from_bytes(note);
  return dropped;
}

}  // namespace brixtel
