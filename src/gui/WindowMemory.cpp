/*
 * Each getter and setter goes straight to settings_ under a key the pair shares, so no second copy
 * can fall out of step. A key never written gives an invalid QVariant, which converts to an empty
 * array or string.
 */
#include "gui/WindowMemory.h"

#include <QSettings>

namespace brixtel {

namespace {

// These keys name values already stored: renaming one leaves the old value unread.
constexpr const char* kGeometry = "window/geometry";
constexpr const char* kOpenFolder = "dialogs/open_folder";
constexpr const char* kSaveFolder = "dialogs/save_folder";
constexpr const char* kListsFolder = "lists/folder";

}  // namespace

QByteArray WindowMemory::geometry() const { return settings_.value(kGeometry).toByteArray(); }
void WindowMemory::set_geometry(const QByteArray& geometry) { settings_.setValue(kGeometry, geometry); }
QString WindowMemory::open_folder() const { return settings_.value(kOpenFolder).toString(); }
void WindowMemory::set_open_folder(const QString& folder) { settings_.setValue(kOpenFolder, folder); }
QString WindowMemory::save_folder() const { return settings_.value(kSaveFolder).toString(); }
void WindowMemory::set_save_folder(const QString& folder) { settings_.setValue(kSaveFolder, folder); }
QString WindowMemory::lists_folder() const { return settings_.value(kListsFolder).toString(); }
void WindowMemory::set_lists_folder(const QString& folder) { settings_.setValue(kListsFolder, folder); }

}  // namespace brixtel
