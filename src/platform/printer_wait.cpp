#include "platform/printer_wait.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>

#include "platform/platform_error.h"

namespace addrlist {
namespace {

using Clock = std::chrono::steady_clock;

// Reaps child if it has ended: true, with its wait status. A child that
// someone else reaped counts as ended well.
bool reaped(pid_t child, int& status) {
  for (;;) {
    const pid_t result = ::waitpid(child, &status, WNOHANG);
    if (result == child) return true;
    if (result == 0) return false;
    if (errno == EINTR) continue;
    status = 0;
    return true;
  }
}

void sleepFor(std::chrono::milliseconds length) { ::poll(nullptr, 0, static_cast<int>(length.count())); }

}  // namespace

void PrinterWait::stalled(const char* what) const {
  throw PlatformError(errorCode::deviceFault, std::string(what) + " for " +
                                                  std::to_string(stallTimeout_.count() / 1000) + " s");
}

void PrinterWait::untilWritable(int fd) const {
  const auto start = Clock::now();
  for (;;) {
    struct pollfd ready {fd, POLLOUT, 0};
    const int n = ::poll(&ready, 1, static_cast<int>(kSlice.count()));
    if (n > 0 || (n < 0 && errno != EINTR)) return;
    if (hook_) hook_();
    if (Clock::now() - start >= stallTimeout_) stalled("the printer has taken no byte");
  }
}

void PrinterWait::until(const std::function<bool()>& attempt, const char* what) const {
  const auto start = Clock::now();
  while (!attempt()) {
    sleepFor(kSlice);
    if (hook_) hook_();
    if (Clock::now() - start >= stallTimeout_) stalled(what);
  }
}

std::size_t PrinterWait::untilTaken(int fd) const {
  auto lastProgress = Clock::now();
  std::chrono::milliseconds pause{1};
  int before = -1;
  for (;;) {
    // No reader left first: then nobody can take what is still there, and
    // the count is final.
    struct pollfd end {fd, 0, 0};
    const bool readerGone = ::poll(&end, 1, 0) == 1 && (end.revents & POLLERR) != 0;
    int unread = 0;
    if (::ioctl(fd, FIONREAD, &unread) != 0) return 0;
    if (unread <= 0) return 0;
    if (readerGone) return static_cast<std::size_t>(unread);
    if (unread != before) lastProgress = Clock::now();
    before = unread;
    // A pipe tells when its reader goes (POLLERR), not when it is empty:
    // the first looks come soon, later ones a slice apart.
    ::poll(&end, 1, static_cast<int>(pause.count()));
    pause = std::min(pause * 2, kSlice);
    if (hook_) hook_();
    if (Clock::now() - lastProgress >= stallTimeout_) stalled("the printer has taken no byte");
  }
}

int PrinterWait::untilEnded(pid_t child) const {
  const auto start = Clock::now();
  // A print command usually ends within moments of its input: the first
  // looks come soon, later ones a slice apart.
  std::chrono::milliseconds pause{1};
  int status = 0;
  while (!reaped(child, status)) {
    sleepFor(pause);
    pause = std::min(pause * 2, kSlice);
    if (hook_) hook_();
    if (Clock::now() - start >= stallTimeout_) stalled("the print command has not ended");
  }
  return status;
}

bool PrinterWait::endedWithin(pid_t child, std::chrono::milliseconds timeout, int& status) {
  const auto deadline = Clock::now() + timeout;
  std::chrono::milliseconds pause{1};
  while (!reaped(child, status)) {
    if (Clock::now() >= deadline) return false;
    sleepFor(pause);
    pause = std::min(pause * 2, kSlice);
  }
  return true;
}

}  // namespace addrlist
