#include "export/export_output.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/platform_error.h"
#include "platform/write_all.h"

namespace addrlist {
namespace {

[[noreturn]] void failWriting(const std::string& name, int osError) {
  throw ExportWriteError("cannot write " + name + ": " + std::strerror(osError));
}

// True when path names something other than a plain file, such as
// /dev/full or a named pipe: that is written as it is, never replaced.
bool isSpecialFile(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode);
}

}  // namespace

ExportOutput::ExportOutput(const std::string& path) : name_(path == "-" ? "the standard output" : path) {
  // Room for a piece and the entry that fills it, made once.
  buffer_.reserve(2 * kPiece);
  if (path == "-") {
    fd_ = STDOUT_FILENO;
  } else if (isSpecialFile(path)) {
    fd_ = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd_ < 0) failWriting(name_, errno);
    closeFd_ = true;
  } else {
    try {
      file_.emplace(path);
    } catch (const PlatformError& error) {
      throw ExportWriteError(error.what());
    }
  }
}

ExportOutput::~ExportOutput() {
  if (closeFd_) ::close(fd_);
}

void ExportOutput::writeBuffer() {
  if (file_) {
    try {
      file_->write(buffer_.view());
    } catch (const PlatformError& error) {
      throw ExportWriteError(error.what());
    }
  } else if (const int osError = writeAll(fd_, buffer_.view()); osError != 0) {
    failWriting(name_, osError);
  }
  buffer_.clear();
}

void ExportOutput::finish() {
  writeBuffer();
  if (file_) {
    try {
      file_->commit();
    } catch (const PlatformError& error) {
      throw ExportWriteError(error.what());
    }
  } else if (closeFd_) {
    closeFd_ = false;
    if (::close(fd_) != 0) failWriting(name_, errno);
  }
}

}  // namespace addrlist
