// What the window remembers from one start to the next, in the user's
// settings (QSettings under the application's names): its size and place,
// the folders its open and save dialogs were last left in, and the folder of
// the base lists chosen with File > "Lists Folder…". One settings object
// for the window's life: Qt writes its changes together from the event loop
// and when the window goes, not the whole file, flushed to disk, on every
// change.
#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>

namespace brixtel {

class WindowMemory {
 public:
  // Empty when nothing has been remembered yet.
  QByteArray geometry() const;
  void set_geometry(const QByteArray& geometry);
  QString open_folder() const;
  void set_open_folder(const QString& folder);
  QString save_folder() const;
  void set_save_folder(const QString& folder);
  QString lists_folder() const;
  void set_lists_folder(const QString& folder);

 private:
  QSettings settings_;
};

}  // namespace brixtel
