#include "platform/printer_port.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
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

// The port's descriptor never blocks: a printer that takes nothing is
// waited for in slices, with the keyboard live, for at most the time-out.
std::size_t writeSome(int fd, std::string_view bytes, const std::string& name, const PrinterWait& wait) {
  for (;;) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n > 0) return static_cast<std::size_t>(n);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      wait.untilWritable(fd);
      continue;
    }
    failPrinter("cannot write to the printer " + name, n == 0 ? EIO : errno);
  }
}

// A pipe holds 64 KB as a rule, many pages ahead of a slow printer: one
// memory page is enough for a printer to be kept busy. Where the system
// does not allow it, the pipe keeps its size.
void shrinkPipeBuffer(int fd) {
#ifdef F_SETPIPE_SZ
  ::fcntl(fd, F_SETPIPE_SZ, static_cast<int>(PrinterPort::kPacedBatchBytes));
#else
  (void)fd;
#endif
}

// How a print command ended, for the fault's text; empty for status 0.
std::string endingOf(int status) {
  if (WIFEXITED(status)) {
    if (WEXITSTATUS(status) == 0) return {};
    return "the print command ended with exit status " + std::to_string(WEXITSTATUS(status));
  }
  if (WIFSIGNALED(status)) return "the print command was ended by signal " + std::to_string(WTERMSIG(status));
  return "the print command ended abnormally";
}

// How long a command that was not closed may take to finish when the
// program ends.
constexpr std::chrono::seconds kEndingGrace{2};
// How long a command whose input broke may take to say how it ended.
constexpr std::chrono::milliseconds kBrokenInputGrace{200};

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
  fd_ = openWhenReady();
  struct stat status {};
  const bool known = ::fstat(fd_, &status) == 0;
  characterDevice_ = known && S_ISCHR(status.st_mode);
  namedPipe_ = known && S_ISFIFO(status.st_mode);
  regularFile_ = known && S_ISREG(status.st_mode);
  if (namedPipe_) shrinkPipeBuffer(fd_);
}

int FilePrinterPort::openWhenReady() const {
  // O_NONBLOCK: a named pipe with no reader yet (ENXIO) is a printer that
  // is still warming up; it is waited for with the keyboard live, for at
  // most the time-out. A full pipe or a busy device is waited for so too.
  int fd = -1;
  wait_.until(
      [&] {
        fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOCTTY, 0666);
        if (fd >= 0) return true;
        if (errno != ENXIO) failPrinter("cannot open the printer " + path_, errno);
        return false;
      },
      "the printer named pipe has had no reader");
  return fd;
}

std::size_t FilePrinterPort::write(std::string_view bytes) { return writeSome(fd_, bytes, path_, wait_); }

void FilePrinterPort::close() {
  if (fd_ < 0) return;
  // A file or a device has taken what it was given; a named pipe has only
  // when its reader has read it.
  if (namedPipe_) {
    if (const std::size_t unread = wait_.untilTaken(fd_); unread > 0) {
      throw PlatformError(errorCode::deviceFault, "the reader of the printer named pipe " + path_ +
                                                      " left without reading " + std::to_string(unread) + " bytes");
    }
  }
  closeNow();
}

void FilePrinterPort::closeNow() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

CommandPrinterPort::~CommandPrinterPort() {
  // The program ends without having closed the port (an error ends it):
  // the command gets the end of its input and a moment to finish, as
  // nobody can give up the wait from the keyboard any more; then its
  // group is ended, whatever is left of it. A listing that ends well has
  // closed the port, and waited for the command with the keyboard live.
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  int status = 0;
  if (child_ > 0 && PrinterWait::endedWithin(child_, kEndingGrace, status)) child_ = -1;
  endCommandNow();
}

void CommandPrinterPort::open() {
  if (opened_) return;
  opened_ = true;
  kept_.clear();
  keptWhole_ = true;
}

void CommandPrinterPort::startCommand() {
  // A command that ends before it has read everything must show up as a
  // failed write (a printer fault), not end this program with SIGPIPE.
  ::signal(SIGPIPE, SIG_IGN);
  int pipeEnds[2];
  if (::pipe2(pipeEnds, O_CLOEXEC) != 0) failPrinter("cannot start the print command", errno);
  shrinkPipeBuffer(pipeEnds[1]);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The command reads the printed bytes on its standard input, never the
  // keyboard; what it says (lp's request id, say) must not land on the
  // screen, which is the program's. Its error output is kept for the
  // cause of a fault.
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  errors_.open();
  posix_spawn_file_actions_adddup2(&actions, errors_.fd() >= 0 ? errors_.fd() : STDOUT_FILENO, STDERR_FILENO);
  // A process group of its own, so that ending the program ends every
  // process the command's shell starts.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // The command gets SIGPIPE's default action, which this program has set
  // aside, as any command started from a shell has it.
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF);
  posix_spawnattr_setpgroup(&attributes, 0);
  // The line width and the title only in the command's environment, not
  // in the program's own.
  const std::vector<std::string> environment =
      printCommandEnvironment(environ, lineWidth_, uniqueJobTitle(jobTitle_, std::time(nullptr), ::getpid()));
  std::vector<char*> environmentEntries;
  for (const std::string& entry : environment) environmentEntries.push_back(const_cast<char*>(entry.c_str()));
  environmentEntries.push_back(nullptr);
  const char* argv[] = {"sh", "-c", command_.c_str(), nullptr};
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
  group_ = child;
  registerChildToEnd(child);
  // Only this end: the command's standard input stays as commands expect.
  ::fcntl(fd_, F_SETFL, ::fcntl(fd_, F_GETFL) | O_NONBLOCK);
}

std::size_t CommandPrinterPort::write(std::string_view bytes) {
  if (failed_) {
    startAgainWithKeptOutput();
  } else if (fd_ < 0) {
    startCommand();
  }
  std::size_t sent = 0;
  try {
    sent = writeSome(fd_, bytes, "command", wait_);
  } catch (const PlatformError& error) {
    throw failedWrite(error);
  }
  keep(bytes.substr(0, sent));
  return sent;
}

void CommandPrinterPort::keep(std::string_view sent) {
  if (!keptWhole_) return;
  if (kept_.size() + sent.size() > kKeptBytes) {
    keptWhole_ = false;
    std::string().swap(kept_);
    return;
  }
  kept_.append(sent);
}

void CommandPrinterPort::close() {
  // After a fault at the close, the close performed again is the whole
  // output given to a new command.
  if (failed_) startAgainWithKeptOutput();
  // Nothing printed: no command was started, and no job is sent.
  if (fd_ >= 0 || group_ > 0) {
    std::string fault;
    if (!commandSucceeded(fault)) {
      failed_ = true;
      throw PlatformError(errorCode::deviceFault, withErrorOutput(fault));
    }
  }
  std::string().swap(kept_);
  keptWhole_ = true;
  opened_ = false;
}

bool CommandPrinterPort::commandSucceeded(std::string& fault) {
  // Whatever its status, a command that ends with output unread has not
  // printed it (lp given a file name, head, a command that never reads).
  // The pipe tells: its reader has taken everything, or no reader is left
  // and the pipe still holds what it did not read. So the result does not
  // depend on how much was printed or on when the command ended.
  std::size_t unread = 0;
  int status = 0;
  try {
    if (fd_ >= 0) unread = wait_.untilTaken(fd_);
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (child_ > 0) status = wait_.untilEnded(child_);
  } catch (const PlatformError&) {
    failed_ = true;
    throw;
  }
  child_ = -1;
  // The command has ended; what it left running in its group is ended
  // with it, now that the run has no more use for the printer.
  endCommandNow();
  fault = endingOf(status);
  if (unread > 0) {
    const std::string bytes = std::to_string(unread) + " bytes";
    fault = fault.empty() ? "the print command ended without reading " + bytes
                          : "the print command did not read " + bytes + "; " + fault;
  }
  return fault.empty();
}

PlatformError CommandPrinterPort::failedWrite(const PlatformError& error) {
  failed_ = true;
  std::string cause = error.what();
  // A command whose input broke has as a rule ended or is about to: how it
  // ended is the cause the user is after. It is given a moment, no more,
  // as the keyboard is not looked at meanwhile.
  int status = 0;
  if (child_ > 0 && PrinterWait::endedWithin(child_, kBrokenInputGrace, status)) {
    child_ = -1;
    if (const std::string ending = endingOf(status); !ending.empty()) cause += "; " + ending;
  }
  return PlatformError(error.code(), withErrorOutput(cause));
}

std::string CommandPrinterPort::withErrorOutput(std::string cause) const {
  if (const std::string said = errors_.lastLines(3); !said.empty()) cause += "; its last error output: " + said;
  return cause;
}

void CommandPrinterPort::endCommandNow() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  // The shell may have been reaped already; the rest of its group is
  // ended all the same.
  if (group_ > 0) {
    endProcessGroup(group_);
    unregisterChildToEnd(group_);
  }
  group_ = -1;
  child_ = -1;
}

void CommandPrinterPort::startAgainWithKeptOutput() {
  endCommandNow();
  if (!keptWhole_) {
    throw PlatformError(errorCode::deviceFault, "the print command failed after more than " +
                                                    std::to_string(kKeptBytes >> 20) +
                                                    " MB of output, which cannot be given again");
  }
  startCommand();
  failed_ = false;
  sendKept();
}

void CommandPrinterPort::sendKept() {
  std::size_t sent = 0;
  try {
    while (sent < kept_.size()) sent += writeSome(fd_, std::string_view(kept_).substr(sent), "command", wait_);
  } catch (const PlatformError& error) {
    throw failedWrite(error);
  }
}

void CommandPrinterPort::abandon() {
  endCommandNow();
  std::string().swap(kept_);
  keptWhole_ = true;
  failed_ = false;
  opened_ = false;
}

std::unique_ptr<PrinterPort> makePrinterPort(const std::string& destination) {
  if (!destination.empty() && destination.front() == '|') return std::make_unique<CommandPrinterPort>(destination.substr(1));
  return std::make_unique<FilePrinterPort>(destination);
}

}  // namespace addrlist
