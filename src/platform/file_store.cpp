#include "platform/file_store.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/platform_error.h"

namespace addrlist {
namespace {

[[noreturn]] void fail(int code, const std::string& what, const std::string& path, int osError) {
  throw PlatformError(code, what + " '" + path + "': " + std::strerror(osError));
}

// A data file is a regular file: a folder, a named pipe or a device would
// block the program or give bytes that are no records.
void refuseUnlessRegular(int fd, const std::string& path) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    const int osError = errno;
    ::close(fd);
    fail(fileReadErrorCode(osError), "cannot open", path, osError);
  }
  if (S_ISREG(info.st_mode)) return;
  ::close(fd);
  if (S_ISDIR(info.st_mode)) fail(errorCode::pathFileAccess, "cannot open", path, EISDIR);
  throw PlatformError(errorCode::pathFileAccess, "cannot open '" + path + "': not a regular file");
}

}  // namespace

int fileOpenErrorCode(int osError) {
  switch (osError) {
    case ENOENT:
    case ENOTDIR:
      return errorCode::fileNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
      return errorCode::permissionDenied;
    case EIO:
    case ENXIO:
    case ENODEV:
    case ENOMEDIUM:
    case ETIMEDOUT:
    case EAGAIN:
      return errorCode::diskNotReady;
    default:
      return errorCode::pathFileAccess;
  }
}

int fileReadErrorCode(int osError) {
  switch (osError) {
    case EISDIR:
    case EINVAL:
      return errorCode::pathFileAccess;
    default:
      // The disk or device could not deliver the data.
      return errorCode::diskNotReady;
  }
}

FileStore::Handle PosixFileStore::open(const std::string& path, bool createMissing) {
  // O_NONBLOCK: opening a named pipe with no writer, or a device, must not
  // wait; such a name is refused below. On a regular file the flag does
  // nothing.
  int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;
  if (createMissing) flags |= O_CREAT;
  const int fd = ::open(path.c_str(), flags, 0666);
  if (fd < 0) fail(fileOpenErrorCode(errno), "cannot open", path, errno);
  refuseUnlessRegular(fd, path);
  return fd;
}

std::size_t PosixFileStore::readAt(Handle file, std::uint64_t offset, char* buffer, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::pread(file, buffer + done, size - done, static_cast<off_t>(offset + done));
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      throw PlatformError(fileReadErrorCode(errno), std::string("cannot read: ") + std::strerror(errno));
    }
  }
  return done;
}

std::uint64_t PosixFileStore::size(Handle file) {
  struct stat info {};
  if (::fstat(file, &info) != 0) throw PlatformError(fileReadErrorCode(errno), std::string("cannot read the file length: ") + std::strerror(errno));
  return static_cast<std::uint64_t>(info.st_size);
}

void PosixFileStore::close(Handle file) { ::close(file); }

void PosixFileStore::remove(const std::string& path) {
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) fail(fileOpenErrorCode(errno), "cannot delete", path, errno);
}

std::optional<std::uint64_t> PosixFileStore::sizeIfPresent(const std::string& path) {
  if (path.empty()) return std::nullopt;
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    fail(fileOpenErrorCode(errno), "cannot look at", path, errno);
  }
  if (S_ISDIR(info.st_mode)) fail(errorCode::pathFileAccess, "cannot use", path, EISDIR);
  // A named pipe, a device or a socket holds no file of records: it counts
  // as absent, and so it is never deleted as an empty file.
  if (!S_ISREG(info.st_mode)) return std::nullopt;
  return static_cast<std::uint64_t>(info.st_size);
}

std::optional<FileIdentity> PosixFileStore::identityOf(const std::string& path) {
  if (path.empty()) return std::nullopt;
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    fail(fileOpenErrorCode(errno), "cannot look at", path, errno);
  }
  return FileIdentity{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

std::optional<FileIdentity> PosixFileStore::standardOutputIdentity() {
  struct stat info {};
  if (::fstat(STDOUT_FILENO, &info) != 0) return std::nullopt;
  return FileIdentity{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

std::string PosixFileStore::resolvedName(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::path name = fs::absolute(path, error);
  if (error) return path;
  // As many links as the system itself follows in one name.
  constexpr int kMostLinks = 40;
  for (int links = 0; links < kMostLinks && fs::is_symlink(fs::symlink_status(name, error)); ++links) {
    const fs::path target = fs::read_symlink(name, error);
    if (error) break;
    name = target.is_absolute() ? target : name.parent_path() / target;
  }
  const fs::path resolved = fs::weakly_canonical(name, error);
  return (error ? name.lexically_normal() : resolved).string();
}

}  // namespace addrlist
