#pragma once
// Runs a program as a child process, the way the end-to-end tests need it:
// arguments passed as they are (no shell in between), a chosen environment,
// chosen standard input and output, and a time limit so that a program that
// hangs fails the test instead of stopping the suite.
#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace addrlist::e2e {

struct ChildOptions {
  // The complete environment of the child; without it the child gets this
  // process's environment.
  std::optional<std::vector<std::string>> environment;
  // The working folder of the child; without it, this process's.
  std::string workingFolder;
  // Standard input: this descriptor, or /dev/null when -1.
  int stdinFd = -1;
  // Standard output: this descriptor, or captured into ChildResult::out
  // when -1.
  int stdoutFd = -1;
  // After this long the child is killed and the result says so.
  std::chrono::milliseconds timeout{10000};
};

struct ChildResult {
  // The exit status, or 128 + N when signal N ended the child.
  int status = -1;
  bool timedOut = false;
  std::string out;
  std::string err;
};

ChildResult runChild(const std::vector<std::string>& arguments, const ChildOptions& options = {});

// `text` as one word for /bin/sh, whatever it holds.
std::string shellQuoted(const std::string& text);

}  // namespace addrlist::e2e
