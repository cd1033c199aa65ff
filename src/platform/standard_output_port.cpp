#include "platform/standard_output_port.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/platform_error.h"

namespace addrlist {
namespace {

[[noreturn]] void fail(const char* what, int osError) {
  throw PlatformError(printerErrorCode(osError), std::string(what) + ": " + std::strerror(osError));
}

}  // namespace

void StandardOutputPort::open() {
  if (fd_ >= 0) return;
  // A reader that has gone is a printer fault (EPIPE), not a signal that
  // ends the program.
  ::signal(SIGPIPE, SIG_IGN);
  // A descriptor of its own: the close ends the printer, not the standard
  // output of the process.
  fd_ = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
  if (fd_ < 0) fail("cannot open the standard output", errno);
  struct stat status {};
  const bool known = ::fstat(fd_, &status) == 0;
  movesPaper_ = known && S_ISCHR(status.st_mode) && ::isatty(fd_) == 0;
  if (known && S_ISFIFO(status.st_mode)) {
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags >= 0 && (flags & O_NONBLOCK) == 0 && ::fcntl(fd_, F_SETFL, flags | O_NONBLOCK) == 0) flagsBefore_ = flags;
  }
}

std::size_t StandardOutputPort::write(std::string_view bytes) {
  for (;;) {
    const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
    if (n > 0) return static_cast<std::size_t>(n);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      wait_.untilWritable(fd_);
      continue;
    }
    fail("cannot write to the standard output", n == 0 ? EIO : errno);
  }
}

void StandardOutputPort::close() {
  if (fd_ < 0) return;
  if (flagsBefore_ >= 0) ::fcntl(fd_, F_SETFL, flagsBefore_);
  flagsBefore_ = -1;
  ::close(fd_);
  fd_ = -1;
}

}  // namespace addrlist
