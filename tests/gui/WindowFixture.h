// A fresh main window per test, started in a folder of its own (its G_ROOT
// and work folder), with verbs to find its controls, write list and corpus
// files and wait for a run to end.
#pragma once

#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <memory>
#include <string>

#include "TempDir.h"
#include "gui/TCollocations.h"

namespace brixtel::test {

class WindowFixture {
 public:
  WindowFixture() : previous_folder_(QDir::currentPath()) {
    QDir::setCurrent(QString::fromStdString(dir_.path()));
    window_ = std::make_unique<TCollocations>();
    window_->show();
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

  void write(const std::string& name, const std::string& bytes) const { dir_.write(name, bytes); }

  // Waits for the run or command in progress to end.
  bool wait_idle(int timeout_ms = 20000) {
    if (!window_->busy()) return true;
    QSignalSpy done(window_.get(), &TCollocations::work_done);
    return done.wait(timeout_ms);
  }

 private:
  TempDir dir_;
  QString previous_folder_;
  std::unique_ptr<TCollocations> window_;
};

}  // namespace brixtel::test
