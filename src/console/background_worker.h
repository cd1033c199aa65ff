#pragma once
// One job at a time in a thread of its own, for the work that waits on the
// kernel (sending the printer's output, reading a file ahead) while the
// program's own thread goes on. The thread starts with the first job. What
// a job wrote is the caller's to read once wait() has returned.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace addrlist {

class BackgroundWorker {
 public:
  BackgroundWorker() = default;
  BackgroundWorker(const BackgroundWorker&) = delete;
  BackgroundWorker& operator=(const BackgroundWorker&) = delete;
  // Waits for the job under way and ends the thread.
  ~BackgroundWorker();

  // Waits for the job under way, then starts job, which must not throw.
  // Says false, without running job, when no thread can be had.
  bool start(std::function<void()> job);
  // Waits until the job under way, if any, has ended.
  void wait();

 private:
  bool startThread();
  void run();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::function<void()> job_;
  bool underWay_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace addrlist
