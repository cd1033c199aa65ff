#include "platform/program_transfer.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <unistd.h>

#include "platform/platform_error.h"

namespace addrlist {
namespace {

// The file that execvp would run for program: the first executable one of
// that name in a folder of PATH (or program itself when it names a path);
// empty when there is none.
std::string executableOnPath(const std::string& program) {
  if (program.find('/') != std::string::npos) return ::access(program.c_str(), X_OK) == 0 ? program : std::string();
  const char* path = std::getenv("PATH");
  const std::string_view folders = path != nullptr ? path : "/usr/local/bin:/usr/bin:/bin";
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = folders.find(':', start);
    const std::string_view folder = folders.substr(start, end == std::string_view::npos ? end : end - start);
    // GCC 12 warns falsely of overlaps in joined strings at -O3: appended.
    std::string candidate;
    candidate.append(folder.empty() ? std::string_view(".") : folder);
    candidate.push_back('/');
    candidate.append(program);
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
    if (end == std::string_view::npos) return {};
    start = end + 1;
  }
}

}  // namespace

void ExecTransfer::transfer(const std::string& program, const std::string& argument) {
  if (beforeExec_) beforeExec_();
  const char* argv[] = {program.c_str(), argument.c_str(), nullptr};
  // An ignored signal stays ignored across exec: MENU gets SIGPIPE's
  // default action back, which the printer port had set aside.
  struct sigaction before {};
  struct sigaction byDefault {};
  byDefault.sa_handler = SIG_DFL;
  ::sigaction(SIGPIPE, &byDefault, &before);
  ::execvp(program.c_str(), const_cast<char* const*>(argv));
  const int osError = errno;
  ::sigaction(SIGPIPE, &before, nullptr);
  if (osError == ENOENT) {
    if (const std::string found = executableOnPath(program); !found.empty()) {
      std::string message = "cannot start ";
      message.append(program).append(": ").append(found);
      message.append(" could not be run: the interpreter that its first line names was not found");
      throw PlatformError(errorCode::pathFileAccess, message);
    }
  }
  throw PlatformError(osError == ENOENT ? errorCode::fileNotFound : errorCode::pathFileAccess,
                      "cannot start " + program + ": " + std::strerror(osError));
}

}  // namespace addrlist
