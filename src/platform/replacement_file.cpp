#include "platform/replacement_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/platform_error.h"
#include "platform/write_all.h"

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

mode_t newFileMode(const std::string& path) {
  struct stat old {};
  if (::stat(path.c_str(), &old) == 0) return old.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

ReplacementFile::ReplacementFile(std::string path)
    : path_(std::move(path)), folder_(folderOf(path_)), temporary_(folder_ + "/." + nameOf(path_) + ".XXXXXX") {
  fd_ = ::mkstemp(temporary_.data());
  if (fd_ < 0) throw PlatformError(errorCode::pathFileAccess, "cannot write " + path_ + ": " + std::strerror(errno));
}

ReplacementFile::~ReplacementFile() { discard(); }

void ReplacementFile::discard() {
  if (fd_ < 0) return;
  ::close(fd_);
  ::unlink(temporary_.c_str());
  fd_ = -1;
}

void ReplacementFile::fail(const std::string& what, int osError) {
  discard();
  throw PlatformError(errorCode::pathFileAccess, what + " " + path_ + ": " + std::strerror(osError));
}

void ReplacementFile::write(std::string_view bytes) {
  if (fd_ < 0) throw PlatformError(errorCode::pathFileAccess, "cannot write " + path_ + ": the file is closed");
  if (const int osError = writeAll(fd_, bytes); osError != 0) fail("cannot write", osError);
}

void ReplacementFile::commit() {
  if (fd_ < 0) throw PlatformError(errorCode::pathFileAccess, "cannot write " + path_ + ": the file is closed");
  ::fchmod(fd_, newFileMode(path_));
  if (::fsync(fd_) != 0) fail("cannot flush", errno);
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) {
    const int osError = errno;
    ::unlink(temporary_.c_str());
    throw PlatformError(errorCode::pathFileAccess, "cannot write " + path_ + ": " + std::strerror(osError));
  }
  if (::rename(temporary_.c_str(), path_.c_str()) != 0) {
    const int osError = errno;
    ::unlink(temporary_.c_str());
    throw PlatformError(errorCode::pathFileAccess, "cannot replace " + path_ + ": " + std::strerror(osError));
  }
  // The rename itself is on the disk once the folder is.
  const int folderFd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd >= 0) {
    ::fsync(folderFd);
    ::close(folderFd);
  }
}

}  // namespace addrlist
