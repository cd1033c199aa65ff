#pragma once
// How a printer port waits for its printer: in short slices, with a hook
// called after each (so that the keyboard stays live: the hook may throw to
// end the wait), and for at most a time-out, after which a printer that has
// taken nothing is a device fault.
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <sys/types.h>

namespace addrlist {

class PrinterWait {
 public:
  // About 30 s: far longer than any printer or spooler takes for a piece of
  // output, short enough that a printer that takes nothing is told soon.
  static constexpr std::chrono::milliseconds kDefaultStallTimeout{30000};
  static constexpr std::chrono::milliseconds kSlice{100};

  explicit PrinterWait(std::chrono::milliseconds stallTimeout = kDefaultStallTimeout) : stallTimeout_(stallTimeout) {}

  void setHook(std::function<void()> hook) { hook_ = std::move(hook); }
  std::chrono::milliseconds stallTimeout() const { return stallTimeout_; }

  // Waits until fd can take bytes (or has failed, which the next write
  // tells). Throws PlatformError 25 when it takes nothing for the time-out.
  void untilWritable(int fd) const;
  // Calls attempt until it succeeds (true), a slice apart. Throws
  // PlatformError 25 ("what for N s") when it has not within the time-out.
  void until(const std::function<bool()>& attempt, const char* what) const;
  // Waits until the reader of the pipe fd has taken every byte written to
  // it (0) or has gone: then the bytes it left unread. Throws PlatformError
  // 25 when it takes nothing for the time-out.
  std::size_t untilTaken(int fd) const;
  // Waits until child has ended and returns its wait status. Throws
  // PlatformError 25 when it has not ended within the time-out.
  int untilEnded(pid_t child) const;
  // The same without the hook, for at most the time-out; nothing when the
  // child is still running then.
  static bool endedWithin(pid_t child, std::chrono::milliseconds timeout, int& status);

 private:
  [[noreturn]] void stalled(const char* what) const;

  std::function<void()> hook_;
  std::chrono::milliseconds stallTimeout_;
};

}  // namespace addrlist
