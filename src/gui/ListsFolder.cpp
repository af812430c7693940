/*
 * Keeps one absolute folder path, taken from the memory or the start folder, and derives from it
 * the slash-terminated folders a run uses.
 */
#include "gui/ListsFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

#include "gui/QtText.h"
#include "io/PathText.h"

namespace brixtel {

namespace {

QString absolute_folder(const QString& folder) { return QDir::cleanPath(QFileInfo(folder).absoluteFilePath()); }

std::string with_slash(const QString& folder) { return with_separator(to_bytes(folder)); }

// Whether a file can be made in folder: tried, as the permission bits do not
// tell for every user and file system.
bool can_make_files_in(const QString& folder) {
  // The X's become a unique name, so no existing file is touched, and the probe is removed when it
  // goes out of scope.
  QTemporaryFile probe(folder + "/.brixtel-probe-XXXXXX");
  return probe.open();
}

}  // namespace

ListsFolder::ListsFolder(WindowMemory& memory, const QString& start_folder) : memory_(memory) {
  const QString remembered = memory_.lists_folder();
  // Falling back to start_folder does not overwrite the memory, so a remembered folder that is
  // only absent for now is used again at a later start.
  path_ = absolute_folder(!remembered.isEmpty() && QFileInfo(remembered).isDir() ? remembered : start_folder);
}

void ListsFolder::choose(const QString& folder) {
  path_ = absolute_folder(folder);
  memory_.set_lists_folder(path_);
}

std::string ListsFolder::root() const { return with_slash(path_); }

std::string ListsFolder::work_dir() const {
  if (can_make_files_in(path_)) return root();
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  if (cache.isEmpty() || !QDir().mkpath(cache)) return root();
  return with_slash(QDir::cleanPath(cache));
}

}  // namespace brixtel
