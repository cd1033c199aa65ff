#include "platform/replacement_file.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/platform_error.h"
#include "platform/temporary_file_slot.h"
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

// The file that path names: the target of a symbolic link, so that the
// link stays and its target gets the new content; path itself otherwise
// (and for a link to nothing, which is replaced as a file).
std::string fileNamedBy(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  char* target = ::realpath(path.c_str(), nullptr);
  if (target == nullptr) return path;
  std::string resolved(target);
  std::free(target);
  return resolved;
}

// The name of the temporary file beside name in folder: ".NAME.XXXXXX",
// with NAME cut short where the whole would be longer than the folder
// allows a name to be. It only has to be unique in the folder, which the
// six letters that mkstemp fills in make it.
std::string temporaryNameFor(const std::string& folder, const std::string& name) {
  constexpr std::string_view kSuffix = ".XXXXXX";
  const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
  const std::size_t limit = longest > 0 ? static_cast<std::size_t>(longest) : NAME_MAX;
  const std::size_t room = limit > kSuffix.size() + 1 ? limit - kSuffix.size() - 1 : 0;
  std::string temporary = folder + "/.";
  temporary.append(name, 0, std::min(name.size(), room));
  temporary += kSuffix;
  return temporary;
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
    : path_(std::move(path)),
      target_(fileNamedBy(path_)),
      folder_(folderOf(target_)),
      temporary_(temporaryNameFor(folder_, nameOf(target_))) {
  // Created and held as one step: a signal that ends the program removes
  // the file it holds, and none can come in between.
  const SignalsHeldBack heldBack;
  fd_ = ::mkstemp(temporary_.data());
  if (fd_ < 0) throw PlatformError(errorCode::pathFileAccess, "cannot write " + path_ + ": " + std::strerror(errno));
  holdTemporaryFile(temporary_.c_str());
}

ReplacementFile::~ReplacementFile() { discard(); }

void ReplacementFile::discard() {
  if (fd_ < 0) return;
  ::close(fd_);
  ::unlink(temporary_.c_str());
  clearTemporaryFile();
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
  ::fchmod(fd_, newFileMode(target_));
  if (::fsync(fd_) != 0) fail("cannot flush", errno);
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) {
    const int osError = errno;
    ::unlink(temporary_.c_str());
    clearTemporaryFile();
    throw PlatformError(errorCode::pathFileAccess, "cannot write " + path_ + ": " + std::strerror(osError));
  }
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
    const int osError = errno;
    ::unlink(temporary_.c_str());
    clearTemporaryFile();
    throw PlatformError(errorCode::pathFileAccess, "cannot replace " + path_ + ": " + std::strerror(osError));
  }
  clearTemporaryFile();
  // The rename itself is on the disk once the folder is.
  const int folderFd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folderFd >= 0) {
    ::fsync(folderFd);
    ::close(folderFd);
  }
}

}  // namespace addrlist
