#include "tables/WorkbookThread.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <mutex>
#include <set>
#include <system_error>
#include <utility>

#include "tables/Workbook.h"
#include "io/PathText.h"

namespace brixtel {

namespace {

// How often a wait for the workbook looks at a stop.
constexpr auto kLookEvery = std::chrono::milliseconds(10);

void remove_file(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove(fs_path(path), ignored);
}

// Removes the folder when it is empty.
void remove_folder(const std::string& path) { remove_file(path); }

// The closes that jobs went without and that still run, by scratch file, and
// the tests' close hook. Made once and never destroyed: such a close may run
// on while the process exits, and its scratch file is removed then.
struct Closes {
  std::mutex mutex;
  std::condition_variable none_left;
  std::multiset<std::string> gone_without;
  std::vector<std::string> folders;  // to remove once none is left
  std::function<void()> hook;
};

Closes& closes() {
  static Closes* const made = [] {
    auto* closes = new Closes;
    std::atexit([] {
      Closes& left = brixtel::closes();
      const std::lock_guard<std::mutex> hold(left.mutex);
      for (const std::string& scratch : left.gone_without) remove_file(scratch);
    });
    return closes;
  }();
  return *made;
}

}  // namespace

struct WorkbookThread::Shared {
  Shared(std::string path, const std::string& name) : scratch(std::move(path)), workbook(name) {}

  // The thread's work.
  void write(const std::vector<Table>& tables, const StopRequest& stop) {
    std::exception_ptr failure;
    try {
      WorkbookWriter book(scratch, workbook);
      if (book.add_sheets(tables, dropped, &stop) && start_close()) {
        // From here on nothing of the run's is read: the job may go without it.
        if (const std::function<void()>& hook = closes().hook) hook();
        book.close();
      }
    } catch (...) {
      failure = std::current_exception();
    }
    end(failure);
  }

  // Whether the close is still wanted; from then on the job may go without it.
  bool start_close() {
    const std::lock_guard<std::mutex> hold(mutex);
    closing = !dropped;
    return closing;
  }

  void end(std::exception_ptr failure) {
    bool gone_without = false;
    {
      const std::lock_guard<std::mutex> hold(mutex);
      error = std::move(failure);
      ended = true;
      gone_without = left;
    }
    ended_cv.notify_all();
    if (!gone_without) return;
    remove_file(scratch);
    Closes& all = closes();
    const std::lock_guard<std::mutex> hold(all.mutex);
    all.gone_without.erase(all.gone_without.find(scratch));
    if (!all.gone_without.empty()) return;
    for (const std::string& folder : std::exchange(all.folders, {})) remove_folder(folder);
    all.none_left.notify_all();
  }

  const std::string scratch;
  const std::string workbook;
  std::atomic<bool> dropped = false;
  std::mutex mutex;
  std::condition_variable ended_cv;
  // Under mutex:
  bool closing = false;
  bool ended = false;
  bool left = false;  // the job went without the close
  std::exception_ptr error;
};

WorkbookThread::WorkbookThread(std::string scratch, const std::string& workbook, const std::vector<Table>& tables,
                               const StopRequest& stop)
    : shared_(std::make_shared<Shared>(std::move(scratch), workbook)),
      stop_(stop),
      thread_([shared = shared_, &tables, &stop] { shared->write(tables, stop); }) {}

WorkbookThread::~WorkbookThread() {
  if (!thread_.joinable()) {
    remove_file(shared_->scratch);
  } else if (drop()) {
    thread_.detach();
  } else {
    thread_.join();
    remove_file(shared_->scratch);
  }
}

bool WorkbookThread::drop() {
  shared_->dropped = true;
  const std::lock_guard<std::mutex> hold(shared_->mutex);
  if (shared_->ended || !shared_->closing) return false;
  shared_->left = true;
  Closes& all = closes();
  const std::lock_guard<std::mutex> hold_all(all.mutex);
  all.gone_without.insert(shared_->scratch);
  // Frees its room now; the close goes on writing to the removed file.
  remove_file(shared_->scratch);
  return true;
}

const std::string& WorkbookThread::finished() {
  std::unique_lock<std::mutex> lock(shared_->mutex);
  while (!shared_->ended) {
    lock.unlock();
    stop_.check(RunPhase::kWorkbook);
    lock.lock();
    shared_->ended_cv.wait_for(lock, kLookEvery, [this] { return shared_->ended; });
  }
  lock.unlock();
  thread_.join();
  if (shared_->error) std::rethrow_exception(shared_->error);
  return shared_->scratch;
}

void WorkbookThread::set_close_hook(std::function<void()> hook) { closes().hook = std::move(hook); }

void WorkbookThread::remove_after_closes(const std::string& folder) {
  Closes& all = closes();
  const std::lock_guard<std::mutex> hold(all.mutex);
  if (all.gone_without.empty())
    remove_folder(folder);
  else
    all.folders.push_back(folder);
}

void WorkbookThread::wait_for_closes_gone_without() {
  Closes& all = closes();
  std::unique_lock<std::mutex> lock(all.mutex);
  all.none_left.wait(lock, [&all] { return all.gone_without.empty(); });
}

}  // namespace brixtel
