/*
 * Runs a program with fork and exec, gathers its output through pipes and reports how it ended.
 * runChild prepares the argument and environment arrays before the fork, since the child must not
 * allocate memory before exec; becomeChild then connects the descriptors and never returns. The
 * parent drops its write ends, polls the read ends until both are at end of file or the deadline
 * passes, and only then reaps the child. shellQuoted stands apart, for callers that build a shell
 * command line.
 */
#include "child_process.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace addrlist::e2e {
namespace {

[[noreturn]] void failWith(const std::string& what) {
  throw std::runtime_error(what + ": " + std::strerror(errno));
}

// A C array of pointers into `texts`, ended by a null pointer, as exec wants.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
  // The pointers lead into the strings' own buffers, so `texts` must outlive the array and stay
  // unchanged until exec.
  std::vector<char*> pointers;
  for (auto& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Runs in the child between fork and exec: only async-signal-safe calls.
[[noreturn]] void becomeChild(const char* workingFolder, int stdinFd, int stdoutFd, int stderrFd, char** argv,
                              char** envp) {
  if (*workingFolder != '\0' && ::chdir(workingFolder) != 0) ::_exit(126);
  if (stdinFd < 0) stdinFd = ::open("/dev/null", O_RDONLY);
  // Copies made by dup2 lack the close-on-exec flag, so they survive exec while the pipes'
  // original descriptors close.
  if (::dup2(stdinFd, STDIN_FILENO) < 0 || ::dup2(stdoutFd, STDOUT_FILENO) < 0 ||
      ::dup2(stderrFd, STDERR_FILENO) < 0) {
    ::_exit(126);
  }
  if (envp != nullptr) {
    ::execvpe(argv[0], argv, envp);
  } else {
    ::execvp(argv[0], argv);
  }
  // Reached only when exec failed. The message travels through the stderr pipe into
  // ChildResult::err, with status 127.
  const char* message = "cannot start the program\n";
  ssize_t ignored = ::write(STDERR_FILENO, message, std::strlen(message));
  (void)ignored;
  ::_exit(127);
}

}  // namespace

ChildResult runChild(const std::vector<std::string>& arguments, const ChildOptions& options) {
  std::vector<std::string> argumentTexts = arguments;
  std::vector<std::string> environmentTexts = options.environment.value_or(std::vector<std::string>{});
  std::vector<char*> argv = pointersTo(argumentTexts);
  std::vector<char*> envp = pointersTo(environmentTexts);

  // Stays -1 when the caller supplies a stdout descriptor; `result.out` is then empty.
  int outPipe[2] = {-1, -1};
  int errPipe[2];
  if (options.stdoutFd < 0 && ::pipe2(outPipe, O_CLOEXEC) != 0) failWith("pipe");
  if (::pipe2(errPipe, O_CLOEXEC) != 0) failWith("pipe");

  const pid_t pid = ::fork();
  if (pid < 0) failWith("fork");
  if (pid == 0) {
    const int stdoutFd = options.stdoutFd >= 0 ? options.stdoutFd : outPipe[1];
    becomeChild(options.workingFolder.c_str(), options.stdinFd, stdoutFd, errPipe[1], argv.data(),
                options.environment ? envp.data() : nullptr);
  }
  // With a write end still open here, the reads below would never see end of file, and each run
  // would last until the timeout.
  if (outPipe[1] >= 0) ::close(outPipe[1]);
  ::close(errPipe[1]);

  // Read both pipes until the child closes them, so that neither can fill
  // up and block it.
  ChildResult result;
  std::vector<pollfd> pipes;
  if (outPipe[0] >= 0) pipes.push_back({outPipe[0], POLLIN, 0});
  pipes.push_back({errPipe[0], POLLIN, 0});
  const auto deadline = std::chrono::steady_clock::now() + options.timeout;
  while (!pipes.empty()) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    // Output still in the pipes is dropped. A child killed here gives status 128 + 9 = 137.
    if (left.count() <= 0) {
      result.timedOut = true;
      ::kill(pid, SIGKILL);
      break;
    }
    const int ready = ::poll(pipes.data(), pipes.size(), static_cast<int>(left.count()));
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) failWith("poll");
    for (auto it = pipes.begin(); it != pipes.end();) {
      // An end of file also sets revents, as POLLHUP, so the read below returns 0 and the pipe
      // leaves the list.
      if (it->revents == 0) {
        ++it;
        continue;
      }
      char buffer[4096];
      const ssize_t n = ::read(it->fd, buffer, sizeof buffer);
      if (n > 0) {
        (it->fd == errPipe[0] ? result.err : result.out).append(buffer, static_cast<std::size_t>(n));
        ++it;
      } else if (n < 0 && errno == EINTR) {
        ++it;
      } else {
        it = pipes.erase(it);
      }
    }
  }
  if (outPipe[0] >= 0) ::close(outPipe[0]);
  ::close(errPipe[0]);

  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) failWith("waitpid");
  }
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

std::string shellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char ch : text) {
    if (ch == '\'') {
      // Closes the quotes, adds an escaped quote and opens them again: it's becomes 'it'\''s'.
      quoted += "'\\''";
    } else {
      quoted += ch;
    }
  }
  return quoted + "'";
}

}  // namespace addrlist::e2e
