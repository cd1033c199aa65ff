#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/child_processes.h"
#include "platform/platform_error.h"
#include "platform/printer_port.h"

extern char** environ;

namespace addrlist {
namespace {

[[noreturn]] void failPrinter(const std::string& what, int osError) {
  throw PlatformError(printerErrorCode(osError), what + ": " + std::strerror(osError));
}

std::size_t writeSome(int fd, std::string_view bytes, const std::string& name) {
  for (;;) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n > 0) return static_cast<std::size_t>(n);
    if (n < 0 && errno == EINTR) continue;
    failPrinter("cannot write to the printer " + name, n == 0 ? EIO : errno);
  }
}

}  // namespace

int printerErrorCode(int osError) {
  // The kernel's printer driver says "no space" when the paper runs out.
  return osError == ENOSPC ? errorCode::outOfPaper : errorCode::deviceFault;
}

void FilePrinterPort::open() {
  if (fd_ >= 0) return;
  // A path may be a named pipe: a reader that has gone is a printer fault
  // (EPIPE), not a signal that ends the program.
  ::signal(SIGPIPE, SIG_IGN);
  const int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) failPrinter("cannot open the printer " + path_, errno);
  fd_ = fd;
}

std::size_t FilePrinterPort::write(std::string_view bytes) { return writeSome(fd_, bytes, path_); }

void FilePrinterPort::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

void CommandPrinterPort::open() {
  if (fd_ >= 0) return;
  // A command that ends before it has read everything must show up as a
  // failed write (a printer fault), not end this program with SIGPIPE.
  ::signal(SIGPIPE, SIG_IGN);
  int pipeEnds[2];
  if (::pipe2(pipeEnds, O_CLOEXEC) != 0) failPrinter("cannot start the print command", errno);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The command reads the printed bytes on its standard input, never the
  // keyboard; what it says (lp's request id, say) must not land on the
  // screen, which is the program's.
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  // A process group of its own, so that ending the program ends every
  // process the command's shell starts.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  const char* argv[] = {"sh", "-c", command_.c_str(), nullptr};
  pid_t child = -1;
  const int spawned = ::posix_spawn(&child, "/bin/sh", &actions, &attributes, const_cast<char**>(argv), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[0]);
  if (spawned != 0) {
    ::close(pipeEnds[1]);
    failPrinter("cannot start the print command", spawned);
  }
  fd_ = pipeEnds[1];
  child_ = child;
  registerChildToEnd(child);
}

std::size_t CommandPrinterPort::write(std::string_view bytes) { return writeSome(fd_, bytes, "command"); }

void CommandPrinterPort::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (child_ > 0) {
    int status = 0;
    while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
    }
    unregisterChildToEnd(child_);
  }
  child_ = -1;
}

std::unique_ptr<PrinterPort> makePrinterPort(const std::string& destination) {
  if (!destination.empty() && destination.front() == '|') return std::make_unique<CommandPrinterPort>(destination.substr(1));
  return std::make_unique<FilePrinterPort>(destination);
}

}  // namespace addrlist
