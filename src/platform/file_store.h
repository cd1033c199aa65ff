#pragma once
// Plain read access to files by path, the layer under the record and text
// file services, and what a name stands for. Failures are PlatformErrors
// with the code for the OS error.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace addrlist {

// Which file a name stands for: two names are one file when their
// identities are equal, whatever path leads to it (a link, a hard link).
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

class FileStore {
 public:
  using Handle = int;
  virtual ~FileStore() = default;
  // Opens a regular file for reading; with createMissing a missing file is
  // created empty (a present one is not changed in any way). A folder, a
  // named pipe or a device is refused at once, without waiting.
  virtual Handle open(const std::string& path, bool createMissing) = 0;
  // Reads up to size bytes at offset; fewer only at the end of the file.
  virtual std::size_t readAt(Handle file, std::uint64_t offset, char* buffer, std::size_t size) = 0;
  virtual std::uint64_t size(Handle file) = 0;
  virtual void close(Handle file) = 0;
  // Deletes a file; a file that is already gone is no error.
  virtual void remove(const std::string& path) = 0;
  // The length of the regular file at path, or nothing when there is no
  // such file or the name is a named pipe, a device or a socket. Nothing is
  // opened or created. A folder is an error.
  virtual std::optional<std::uint64_t> sizeIfPresent(const std::string& path) = 0;
  // The file of any kind that path names, symbolic links followed, or
  // nothing when there is none (a link that leads nowhere included).
  // Nothing is opened. A name that cannot be looked at is an error.
  virtual std::optional<FileIdentity> identityOf(const std::string& path) = 0;
  // The file that the standard output is, or nothing when it is closed.
  virtual std::optional<FileIdentity> standardOutputIdentity() = 0;
  // path as one absolute name, for comparing names of files that may not
  // be there yet: the symbolic links at its end followed (also one that
  // leads to nothing yet: a file created at path is made at its target),
  // the links of the folders that exist followed, "." and ".." taken out.
  virtual std::string resolvedName(const std::string& path) = 0;
};

class PosixFileStore final : public FileStore {
 public:
  Handle open(const std::string& path, bool createMissing) override;
  std::size_t readAt(Handle file, std::uint64_t offset, char* buffer, std::size_t size) override;
  std::uint64_t size(Handle file) override;
  void close(Handle file) override;
  void remove(const std::string& path) override;
  std::optional<std::uint64_t> sizeIfPresent(const std::string& path) override;
  std::optional<FileIdentity> identityOf(const std::string& path) override;
  std::optional<FileIdentity> standardOutputIdentity() override;
  std::string resolvedName(const std::string& path) override;
};

}  // namespace addrlist
