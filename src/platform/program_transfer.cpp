#include "platform/program_transfer.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "platform/platform_error.h"

namespace addrlist {

void ExecTransfer::transfer(const std::string& program, const std::string& argument) {
  if (beforeExec_) beforeExec_();
  const char* argv[] = {program.c_str(), argument.c_str(), nullptr};
  ::execvp(program.c_str(), const_cast<char* const*>(argv));
  const int osError = errno;
  throw PlatformError(osError == ENOENT ? errorCode::fileNotFound : errorCode::pathFileAccess,
                      "cannot start " + program + ": " + std::strerror(osError));
}

}  // namespace addrlist
