// Runs one piece of engine work at a time on a worker thread, so the window
// keeps drawing while a run or a list command works, and reports its end on
// the UI thread together with the exception that ended it, if any.
#pragma once

#include <QObject>
#include <QThread>
#include <exception>
#include <functional>
#include <memory>

namespace brixtel {

class WorkerRun : public QObject {
  Q_OBJECT

 public:
  using Job = std::function<void()>;

  WorkerRun() = default;
  // Waits for a job still running; see wait().
  ~WorkerRun() override;

  // REQUIRES: !busy(). Called on the UI thread.
  void start(Job job);
  bool busy() const { return thread_ != nullptr; }

  // Waits for the running job to end while the UI thread keeps serving the
  // job's calls to it; done() is not emitted for that job.
  void wait();

 signals:
  // The job has ended; error holds what it threw, or is null.
  void done(std::exception_ptr error);

 private:
  void on_thread_finished();

  std::unique_ptr<QThread> thread_;
  std::exception_ptr error_;  // written by the worker, read after it has finished
};

}  // namespace brixtel
