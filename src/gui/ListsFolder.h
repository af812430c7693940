// The folder of the base lists and the letter settings file the window works
// with: the folder it was started in until the user chooses another with
// File > "Lists Folder…", which is then remembered from one start to the
// next. A run's scratch files and its lock go into that folder, or into the
// user's cache folder when nothing can be made there.
#pragma once

#include <QString>
#include <string>

#include "gui/WindowMemory.h"

namespace brixtel {

class ListsFolder {
 public:
  // start_folder: the folder the window was started in, used while nothing is
  // remembered or the remembered folder no longer exists. memory must outlive
  // this object.
  ListsFolder(WindowMemory& memory, const QString& start_folder);

  // The folder, absolute, without a closing "/" (unless it is "/").
  const QString& path() const { return path_; }
  // Makes folder the lists folder and remembers it.
  void choose(const QString& folder);

  // G_ROOT: path() ending in "/", as the engine takes it.
  std::string root() const;
  // The folder for the scratch files, ending in "/": the lists folder when a
  // file can be made there, else the per-user cache folder (made when
  // missing; the lists folder again when even that fails, so the run names
  // the file it cannot make).
  std::string work_dir() const;

 private:
  WindowMemory& memory_;
  QString path_;
};

}  // namespace brixtel
