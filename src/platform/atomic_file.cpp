#include "platform/atomic_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/platform_error.h"

namespace addrlist {
namespace {

std::string folderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

[[noreturn]] void fail(const std::string& what, int osError) {
  throw PlatformError(errorCode::pathFileAccess, what + ": " + std::strerror(osError));
}

}  // namespace

void replaceFileAtomically(const std::string& path, std::string_view content) {
  const std::string folder = folderOf(path);
  std::string temporary = folder + "/." + nameOf(path) + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) fail("cannot write " + path, errno);
  auto discard = [&](const std::string& what) {
    const int osError = errno;
    ::close(fd);
    ::unlink(temporary.c_str());
    fail(what + " " + path, osError);
  };
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) discard("cannot write");
    done += static_cast<std::size_t>(n);
  }
  struct stat old {};
  if (::stat(path.c_str(), &old) == 0) {
    ::fchmod(fd, old.st_mode & 07777);
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
  }
  if (::fsync(fd) != 0) discard("cannot flush");
  if (::close(fd) != 0) {
    const int osError = errno;
    ::unlink(temporary.c_str());
    fail("cannot write " + path, osError);
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const int osError = errno;
    ::unlink(temporary.c_str());
    fail("cannot replace " + path, osError);
  }
  // The rename itself is on the disk once the folder is.
  const int folderFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd >= 0) {
    ::fsync(folderFd);
    ::close(folderFd);
  }
}

}  // namespace addrlist
