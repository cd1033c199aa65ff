#include "console/background_worker.h"

#include <csignal>
#include <pthread.h>
#include <utility>

namespace addrlist {

BackgroundWorker::~BackgroundWorker() {
  {
    std::unique_lock lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

bool BackgroundWorker::start(std::function<void()> job) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !underWay_; });
  if (!thread_.joinable() && !startThread()) return false;
  job_ = std::move(job);
  underWay_ = true;
  changed_.notify_all();
  return true;
}

void BackgroundWorker::wait() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !underWay_; });
}

bool BackgroundWorker::startThread() {
  // Signals are for the program's own thread, where their handlers expect
  // to run: the worker takes none.
  sigset_t all;
  sigset_t previous;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &previous);
  bool started = true;
  try {
    thread_ = std::thread([this] { run(); });
  } catch (...) {
    // No thread to be had (std::system_error, or no memory for one).
    started = false;
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  return started;
}

void BackgroundWorker::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return underWay_ || stopping_; });
    if (!underWay_) return;
    lock.unlock();
    job_();
    lock.lock();
    job_ = nullptr;
    underWay_ = false;
    changed_.notify_all();
  }
}

}  // namespace addrlist
