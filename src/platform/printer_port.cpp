#include "platform/printer_port.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/child_processes.h"
#include "platform/platform_error.h"
#include "platform/print_command_environment.h"

extern char** environ;

namespace addrlist {
namespace {

[[noreturn]] void failPrinter(const std::string& what, int osError) {
  throw PlatformError(printerErrorCode(osError), what + ": " + std::strerror(osError));
}

// Writes a first part of bytes and says how much; the OS error, negated,
// when nothing could be written.
ssize_t writeSome(int fd, std::string_view bytes) {
  for (;;) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n > 0) return n;
    if (n < 0 && errno == EINTR) continue;
    return n == 0 ? -EIO : -errno;
  }
}

// How a command ended, from its wait status.
std::string endOf(int status) {
  if (WIFEXITED(status)) return "the print command ended with exit status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) {
    const int signal = WTERMSIG(status);
    return "the print command was ended by signal " + std::to_string(signal) + " (" + ::strsignal(signal) + ")";
  }
  return "the print command stopped";
}

bool endedWell(int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0; }

// A command whose input has gone has most likely ended or is about to:
// it is given this long (in slices of 10 ms) to say how, no more, as the
// program waits on it without looking at the keyboard.
constexpr int kEndWaitSlices = 20;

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
  struct stat status {};
  characterDevice_ = ::fstat(fd, &status) == 0 && S_ISCHR(status.st_mode);
}

std::size_t FilePrinterPort::write(std::string_view bytes) {
  const ssize_t n = writeSome(fd_, bytes);
  if (n < 0) failPrinter("cannot write to the printer " + path_, static_cast<int>(-n));
  return static_cast<std::size_t>(n);
}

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
  // Its error output is kept for the log.
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  errors_.open();
  if (errors_.fd() >= 0) {
    posix_spawn_file_actions_adddup2(&actions, errors_.fd(), STDERR_FILENO);
  } else {
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  }
  // A process group of its own, so that ending the program ends every
  // process the command's shell starts.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  const char* argv[] = {"sh", "-c", command_.c_str(), nullptr};
  // The line width only in the command's environment, not in the
  // program's own.
  const std::vector<std::string> environment =
      printCommandEnvironment(environ, hooks_.lineWidth ? hooks_.lineWidth() : 80);
  std::vector<char*> environmentEntries;
  for (const std::string& entry : environment) environmentEntries.push_back(const_cast<char*>(entry.c_str()));
  environmentEntries.push_back(nullptr);
  pid_t child = -1;
  const int spawned =
      ::posix_spawn(&child, "/bin/sh", &actions, &attributes, const_cast<char**>(argv), environmentEntries.data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[0]);
  if (spawned != 0) {
    ::close(pipeEnds[1]);
    failPrinter("cannot start the print command", spawned);
  }
  fd_ = pipeEnds[1];
  child_ = child;
  ended_.clear();
  registerChildToEnd(child);
}

std::size_t CommandPrinterPort::write(std::string_view bytes) {
  const ssize_t n = writeSome(fd_, bytes);
  if (n < 0) {
    const int osError = static_cast<int>(-n);
    throw PlatformError(printerErrorCode(osError), writeFailure(osError));
  }
  return static_cast<std::size_t>(n);
}

std::string CommandPrinterPort::writeFailure(int osError) {
  std::string cause = "cannot write to the print command: " + std::string(std::strerror(osError));
  // A command that has stopped reading has as a rule ended: how it ended
  // and what it said is the cause the user is after.
  if (osError == EPIPE) awaitEnd(false);
  if (!ended_.empty()) cause += "; " + ended_;
  if (const std::string said = errors_.lastLines(3); !said.empty()) cause += "; its last error output: " + said;
  return cause;
}

void CommandPrinterPort::awaitEnd(bool waitLong) {
  if (child_ <= 0) return;
  int status = 0;
  pid_t got = 0;
  if (waitLong) {
    while ((got = ::waitpid(child_, &status, 0)) < 0 && errno == EINTR) {
    }
  } else {
    for (int slice = 0; slice < kEndWaitSlices; ++slice) {
      got = ::waitpid(child_, &status, WNOHANG);
      if (got != 0 && !(got < 0 && errno == EINTR)) break;
      ::usleep(10'000);
    }
  }
  if (got == 0) return;  // still running; the close waits for it
  unregisterChildToEnd(child_);
  child_ = -1;
  if (got > 0 && !endedWell(status)) ended_ = endOf(status);
}

void CommandPrinterPort::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  const bool running = child_ > 0;
  awaitEnd(true);
  // A command that took all of the output and then failed (a queue that
  // does not exist, say) is known only now; the run is over, so it is
  // reported, not raised.
  if (running && !ended_.empty() && hooks_.reportFailedEnd) {
    std::string cause = ended_;
    if (const std::string said = errors_.lastLines(3); !said.empty()) cause += "; its last error output: " + said;
    hooks_.reportFailedEnd(cause);
  }
  errors_.close();
}

std::unique_ptr<PrinterPort> makePrinterPort(const std::string& destination, PrintCommandHooks hooks) {
  if (!destination.empty() && destination.front() == '|') {
    return std::make_unique<CommandPrinterPort>(destination.substr(1), std::move(hooks));
  }
  return std::make_unique<FilePrinterPort>(destination);
}

}  // namespace addrlist
