#include "console/background_sender.h"

#include <csignal>
#include <pthread.h>
#include <system_error>
#include <utility>

namespace addrlist {

BackgroundSender::~BackgroundSender() {
  {
    std::unique_lock lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void BackgroundSender::waitUntilSent() {
  std::unique_lock lock(mutex_);
  waitUntilSent(lock);
}

void BackgroundSender::waitUntilSent(std::unique_lock<std::mutex>& lock) {
  changed_.wait(lock, [this] { return !underWay_; });
  if (!failure_) return;
  if (!failureReported_) {
    failureReported_ = true;
    std::rethrow_exception(failure_);
  }
  sendHere();
  failure_ = nullptr;
}

void BackgroundSender::sendHere() {
  std::size_t sent = 0;
  try {
    while (sent < sending_.size()) sent += port_.write(sending_.view().substr(sent));
  } catch (...) {
    sending_.dropFront(sent);
    throw;
  }
  sending_.clear();
}

void BackgroundSender::startSending(ByteBuffer& buffer) {
  std::unique_lock lock(mutex_);
  waitUntilSent(lock);
  std::swap(sending_, buffer);
  buffer.clear();
  if (!thread_.joinable()) {
    try {
      startThread();
    } catch (const std::system_error&) {
      // No thread to be had: the bytes are sent here, as without one.
      sendHere();
      return;
    }
  }
  underWay_ = true;
  changed_.notify_all();
}

void BackgroundSender::drop() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return !underWay_; });
  sending_.clear();
  failure_ = nullptr;
}

void BackgroundSender::startThread() {
  // Signals are for the program's own thread, where their handlers expect
  // to run; the sending thread takes none.
  sigset_t all;
  sigset_t previous;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &previous);
  try {
    thread_ = std::thread([this] { run(); });
  } catch (...) {
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    throw;
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

void BackgroundSender::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return underWay_ || stopping_; });
    if (!underWay_) return;
    // While a buffer is under way, the caller touches neither it nor the
    // port, so it is sent without the lock.
    lock.unlock();
    std::exception_ptr failure;
    try {
      sendHere();
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();
    failure_ = failure;
    failureReported_ = false;
    underWay_ = false;
    changed_.notify_all();
  }
}

}  // namespace addrlist
