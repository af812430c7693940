// A fresh main window per test, started in a folder of its own (its G_ROOT
// and work folder) with settings of its own (nothing remembered), with verbs
// to find its controls, write list and corpus files, start the window again
// and wait for a run to end.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <string>

#include "TempDir.h"
#include "gui/FileListPane.h"
#include "gui/TCollocations.h"

namespace brixtel::test {

class WindowFixture {
 public:
  WindowFixture() : previous_folder_(QDir::currentPath()) {
    QCoreApplication::setOrganizationName("BrixtelAppTest");
    QCoreApplication::setApplicationName("BrixtelAppTest");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(settings_.path()));
    QDir::setCurrent(QString::fromStdString(dir_.path()));
    start();
  }
  ~WindowFixture() {
    window_.reset();
    QDir::setCurrent(previous_folder_);
  }
  WindowFixture(const WindowFixture&) = delete;
  WindowFixture& operator=(const WindowFixture&) = delete;

  TCollocations& window() { return *window_; }
  const TempDir& dir() const { return dir_; }
  QString path(const std::string& name) const { return QString::fromStdString(dir_.file(name)); }

  template <class T>
  T* find(const char* name) {
    T* control = window_->findChild<T*>(name);
    if (control == nullptr) qFatal("no control named %s", name);
    return control;
  }

  // The window closed and started again, as by the user; what it remembers
  // stays.
  void reopen() {
    window_->close();
    start();
  }

  // "Files to process": one name a line of lines.
  void set_files(const QString& lines) { find<FileListPane>("ListFiles")->set_names(lines.split('\n')); }
  QStringList files() { return find<FileListPane>("ListFiles")->names(); }

  void write(const std::string& name, const std::string& bytes) const { dir_.write(name, bytes); }

  // Waits for the run or command in progress to end.
  bool wait_idle(int timeout_ms = 20000) {
    if (!window_->busy()) return true;
    QSignalSpy done(window_.get(), &TCollocations::work_done);
    return done.wait(timeout_ms);
  }

 private:
  // Shows a new window and lets its event loop turn once, as before anything
  // a user can do: parts made when the window is first idle are there.
  void start() {
    window_ = std::make_unique<TCollocations>();
    window_->show();
    QCoreApplication::processEvents();
  }

  TempDir settings_;
  TempDir dir_;
  QString previous_folder_;
  std::unique_ptr<TCollocations> window_;
};

}  // namespace brixtel::test
