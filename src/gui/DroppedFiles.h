// FORMDROPFILES' reading of dropped names: a folder stands for every "*.txt"
// file in it and in all its subfolders (the program's own outputs passed
// over), a file for itself.
#pragma once

#include <QStringList>

namespace brixtel {

struct DroppedNames {
  QStringList files;  // the names to add to "Files to process", in the order received
  QStringList notes;  // how many of the program's own files each folder held
};

// Inside a folder its own files come first, by name, then each subfolder's,
// by name; the ".txt" match ignores letter case. A name that is neither an
// existing file nor an existing folder gives nothing.
DroppedNames expand_dropped_names(const QStringList& names);

}  // namespace brixtel
