#pragma once
// A file's new content, written piece by piece into a temporary file in the
// same folder and put in place at the end, so that a crash or a failed
// write leaves the old file (or none), never a part of the new one.
#include <string>
#include <string_view>

namespace addrlist {

class ReplacementFile {
 public:
  // Creates the temporary file beside path, or beside its target when path
  // is a symbolic link (the link stays, its target is replaced). Until it
  // is put in place or removed, a signal that ends the program removes it.
  // Throws PlatformError.
  explicit ReplacementFile(std::string path);
  // Removes the temporary file unless it was put in place.
  ~ReplacementFile();
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  // Appends bytes. Throws PlatformError; the old file is then unchanged.
  void write(std::string_view bytes);
  // Gives the new file the old one's permissions (a new file 0666 less the
  // umask), flushes it to the disk and renames it over path. Throws
  // PlatformError; the old file is then unchanged.
  void commit();

  const std::string& path() const { return path_; }

 private:
  [[noreturn]] void fail(const std::string& what, int osError);
  void discard();

  std::string path_;
  std::string target_;  // the file replaced: path_, or the target of its link
  std::string folder_;
  std::string temporary_;
  int fd_ = -1;
};

}  // namespace addrlist
