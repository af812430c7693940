/*
 * start() runs the job on a new thread and keeps what it throws; the queued finished signal then
 * leads to done() on this object's thread, unless wait() has taken the thread first.
 */
#include "gui/WorkerRun.h"

#include <QCoreApplication>

namespace brixtel {

WorkerRun::~WorkerRun() { wait(); }

void WorkerRun::start(Job job) {
  error_ = nullptr;
  thread_.reset(QThread::create([this, job = std::move(job)] {
    try {
      job();
    } catch (...) {
      error_ = std::current_exception();
    }
  }));
  connect(thread_.get(), &QThread::finished, this, &WorkerRun::on_thread_finished, Qt::QueuedConnection);
  thread_->start();
}

void WorkerRun::on_thread_finished() {
  if (!thread_) return;
  thread_->wait();
  // Reset before done() is emitted, so a slot finds busy() false and can start the next job.
  thread_.reset();
  emit done(std::exchange(error_, nullptr));
}

void WorkerRun::wait() {
  if (!thread_) return;
  thread_->disconnect(this);
  while (!thread_->wait(QDeadlineTimer(10))) QCoreApplication::processEvents();
  thread_.reset();
  error_ = nullptr;
}

}  // namespace brixtel
