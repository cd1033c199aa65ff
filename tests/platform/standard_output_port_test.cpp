#include "platform/standard_output_port.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "platform/platform_error.h"

namespace addrlist {
namespace {

using namespace std::chrono_literals;

// The standard output of the test process replaced by fd for the life of
// the object. Nothing may be checked meanwhile: a failure message would go
// into the pipe.
class StandardOutputReplaced {
 public:
  explicit StandardOutputReplaced(int fd) {
    std::fflush(stdout);
    saved_ = ::dup(STDOUT_FILENO);
    ::dup2(fd, STDOUT_FILENO);
  }
  ~StandardOutputReplaced() {
    ::dup2(saved_, STDOUT_FILENO);
    ::close(saved_);
  }
  StandardOutputReplaced(const StandardOutputReplaced&) = delete;
  StandardOutputReplaced& operator=(const StandardOutputReplaced&) = delete;

 private:
  int saved_ = -1;
};

struct Pipe {
  Pipe() { EXPECT_EQ(::pipe2(ends, O_CLOEXEC), 0); }
  ~Pipe() {
    for (int end : ends) {
      if (end >= 0) ::close(end);
    }
  }
  void closeEnd(int which) {
    ::close(ends[which]);
    ends[which] = -1;
  }
  std::string readAll() {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    return text;
  }
  int ends[2] = {-1, -1};
};

// Writes all of bytes; the first fault's code and text, or 0.
std::pair<int, std::string> faultOfWriting(PrinterPort& port, const std::string& bytes) {
  try {
    port.open();
    for (std::size_t sent = 0; sent < bytes.size();) sent += port.write(std::string_view(bytes).substr(sent));
    port.close();
  } catch (const PlatformError& error) {
    port.abandon();
    return {error.code(), error.what()};
  }
  return {0, ""};
}

TEST(StandardOutputPort, WritesThePipeAndLeavesItsModeAsItWas) {
  Pipe pipe;
  std::pair<int, std::string> fault;
  bool movesPaper = true;
  const std::string page = "a page\n\f";
  {
    StandardOutputReplaced replaced(pipe.ends[1]);
    StandardOutputPort port;
    fault = faultOfWriting(port, page);
    movesPaper = port.movesPaper();
  }
  EXPECT_EQ(fault.first, 0) << fault.second;
  EXPECT_FALSE(movesPaper) << "a pipe has no paper";
  EXPECT_EQ(::fcntl(pipe.ends[1], F_GETFL) & O_NONBLOCK, 0) << "the pipe blocks again after the close";
  pipe.closeEnd(1);
  EXPECT_EQ(pipe.readAll(), page);
  EXPECT_NE(::fcntl(STDOUT_FILENO, F_GETFD), -1) << "the close leaves the process's standard output open";
}

TEST(StandardOutputPort, AReaderThatWentOrTakesNothingIsADeviceFault) {
  // The reader has gone: the write fails at once (SIGPIPE is set aside).
  {
    Pipe pipe;
    pipe.closeEnd(0);
    std::pair<int, std::string> fault;
    {
      StandardOutputReplaced replaced(pipe.ends[1]);
      StandardOutputPort port;
      fault = faultOfWriting(port, "lost\n");
    }
    EXPECT_EQ(fault.first, errorCode::deviceFault);
    EXPECT_EQ(fault.second, "cannot write to the standard output: Broken pipe");
  }
  // A reader that never reads: the printer's stall time-out.
  {
    Pipe pipe;
    std::pair<int, std::string> fault;
    const auto before = std::chrono::steady_clock::now();
    {
      StandardOutputReplaced replaced(pipe.ends[1]);
      StandardOutputPort port(300ms);
      fault = faultOfWriting(port, std::string(1024 * 1024, 'x'));
    }
    EXPECT_EQ(fault.first, errorCode::deviceFault) << fault.second;
    EXPECT_GE(std::chrono::steady_clock::now() - before, 300ms);
    EXPECT_EQ(::fcntl(pipe.ends[1], F_GETFL) & O_NONBLOCK, 0) << "the abandoned port leaves the pipe's mode too";
  }
}

}  // namespace
}  // namespace addrlist
