/*
 * Passes calls on to a real PosixFileStore; readAt alone steps a counter first and may throw
 * instead of reading. A test arms the failure with failReadAt, and can take reads() from a run
 * without a fault to learn how many reads there are to fail.
 */
#pragma once
// A file store over the real files that fails its Nth read, as a disk that
// is not ready does, once or from then on.
#include <cerrno>
#include <optional>

#include "platform/file_store.h"
#include "platform/platform_error.h"

namespace addrlist::test_support {

class FailingFileStore final : public FileStore {
 public:
  // n counts from the store's construction, not from this call. After 5 reads, failReadAt(2,
  // false) never fires, while failReadAt(2, true) fails the very next read.
  void failReadAt(int n, bool lasting) {
    failRead_ = n;
    lasting_ = lasting;
  }
  int reads() const { return reads_; }

  Handle open(const std::string& path, bool createMissing) override { return real_.open(path, createMissing); }
  std::size_t readAt(Handle file, std::uint64_t offset, char* buffer, std::size_t size) override {
    // A failed read is counted too, so a retry is a new read: after failReadAt(3, false), read 3
    // throws and read 4 reaches the file.
    ++reads_;
    if (failRead_ && (reads_ == *failRead_ || (lasting_ && reads_ > *failRead_))) {
      throw PlatformError(fileReadErrorCode(EIO), "cannot read: Input/output error");
    }
    return real_.readAt(file, offset, buffer, size);
  }
  std::uint64_t size(Handle file) override { return real_.size(file); }
  void close(Handle file) override { real_.close(file); }
  void remove(const std::string& path) override { real_.remove(path); }
  std::optional<std::uint64_t> sizeIfPresent(const std::string& path) override { return real_.sizeIfPresent(path); }
  std::optional<FileIdentity> identityOf(const std::string& path) override { return real_.identityOf(path); }
  std::optional<FileIdentity> standardOutputIdentity() override { return real_.standardOutputIdentity(); }
  std::string resolvedName(const std::string& path) override { return real_.resolvedName(path); }

 private:
  PosixFileStore real_;
  std::optional<int> failRead_;
  bool lasting_ = false;
  int reads_ = 0;
};

}  // namespace addrlist::test_support
