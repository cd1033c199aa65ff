/*
 * Collects error output in a temporary file without a name and gives back its last lines as one
 * text. open makes the file and unlinks it at once, so the data lasts only while a descriptor to
 * it is open. lastLines reads through that descriptor and gives an empty text when there is no
 * file or a read fails.
 */
#include "platform/error_output_capture.h"

#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace addrlist {
namespace {

// Enough for a few lines of a message; a command that writes more has its
// last lines kept.
constexpr off_t kTailBytes = 4096;

std::string temporaryFolder() {
  const char* folder = std::getenv("TMPDIR");
  // An unset, empty or relative TMPDIR falls back to /tmp.
  return folder != nullptr && folder[0] == '/' ? folder : "/tmp";
}

}  // namespace

void ErrorOutputCapture::open() {
  close();
  std::string name = temporaryFolder() + "/addrlist-print-errors-XXXXXX";
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return;
  ::unlink(name.c_str());
  fd_ = fd;
}

std::string ErrorOutputCapture::lastLines(int count) const {
  struct stat status {};
  if (fd_ < 0 || ::fstat(fd_, &status) != 0 || status.st_size <= 0) return {};
  const off_t start = status.st_size > kTailBytes ? status.st_size - kTailBytes : 0;
  std::string tail(static_cast<std::size_t>(status.st_size - start), '\0');
  // pread leaves the file offset alone, which a writer holding a duplicate of fd_ would share.
  const ssize_t got = ::pread(fd_, tail.data(), tail.size(), start);
  if (got <= 0) return {};
  tail.resize(static_cast<std::size_t>(got));
  std::vector<std::string> lines;
  std::size_t begin = 0;
  while (begin < tail.size()) {
    std::size_t end = tail.find('\n', begin);
    if (end == std::string::npos) end = tail.size();
    std::string line = tail.substr(begin, end - begin);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(std::move(line));
    begin = end + 1;
  }
  // A tail that begins in the middle of a line drops that piece.
  if (start > 0 && !lines.empty() && tail.front() != '\n') lines.erase(lines.begin());
  std::string joined;
  // Of 5 lines with a count of 3, first is 2. The comparison keeps the unsigned subtraction from
  // wrapping when there are fewer lines.
  const std::size_t first = lines.size() > static_cast<std::size_t>(count) ? lines.size() - static_cast<std::size_t>(count) : 0;
  for (std::size_t i = first; i < lines.size(); ++i) {
    if (!joined.empty()) joined += " | ";
    joined += lines[i];
  }
  return joined;
}

void ErrorOutputCapture::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace addrlist
