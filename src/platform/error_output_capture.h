#pragma once
// Keeps what a print command writes on its standard error, so that the
// cause of a failed print can be logged: the output goes to an unlinked
// temporary file, which never fills up and never holds the command up as
// a pipe nobody reads would, and is gone when the program ends.
#include <string>

namespace addrlist {

class ErrorOutputCapture {
 public:
  ErrorOutputCapture() = default;
  ErrorOutputCapture(const ErrorOutputCapture&) = delete;
  ErrorOutputCapture& operator=(const ErrorOutputCapture&) = delete;
  ~ErrorOutputCapture() { close(); }

  // Makes a new empty file; fd() is -1 when none could be made.
  void open();
  int fd() const { return fd_; }
  // The last `count` lines that are not empty, joined by " | "; empty
  // when nothing was written.
  std::string lastLines(int count) const;
  void close();

 private:
  int fd_ = -1;
};

}  // namespace addrlist
