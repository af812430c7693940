#include "gui/WindowMemory.h"

#include <QSettings>

namespace brixtel {

namespace {

constexpr const char* kGeometry = "window/geometry";
constexpr const char* kOpenFolder = "dialogs/open_folder";
constexpr const char* kSaveFolder = "dialogs/save_folder";
constexpr const char* kListsFolder = "lists/folder";

QString text(const char* key) { return QSettings().value(key).toString(); }

}  // namespace

QByteArray WindowMemory::geometry() const { return QSettings().value(kGeometry).toByteArray(); }
void WindowMemory::set_geometry(const QByteArray& geometry) { QSettings().setValue(kGeometry, geometry); }
QString WindowMemory::open_folder() const { return text(kOpenFolder); }
void WindowMemory::set_open_folder(const QString& folder) { QSettings().setValue(kOpenFolder, folder); }
QString WindowMemory::save_folder() const { return text(kSaveFolder); }
void WindowMemory::set_save_folder(const QString& folder) { QSettings().setValue(kSaveFolder, folder); }
QString WindowMemory::lists_folder() const { return text(kListsFolder); }
void WindowMemory::set_lists_folder(const QString& folder) { QSettings().setValue(kListsFolder, folder); }

}  // namespace brixtel
