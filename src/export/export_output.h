#pragma once
// Where an export goes: the standard output; a device or pipe named as the
// output, written directly; or a file, written beside it and put in place
// at the end, so that a failed export leaves no part of one behind. The
// export composes into buffer(), which goes out in large pieces.
#include <optional>
#include <stdexcept>
#include <string>

#include "device/byte_buffer.h"
#include "platform/replacement_file.h"

namespace addrlist {

// A failure to write the output; what() names the output and the cause.
class ExportWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ExportOutput {
 public:
  // The size of the pieces written.
  static constexpr std::size_t kPiece = 256 * 1024;

  // path "-" is the standard output. Throws ExportWriteError.
  explicit ExportOutput(const std::string& path);
  ~ExportOutput();
  ExportOutput(const ExportOutput&) = delete;
  ExportOutput& operator=(const ExportOutput&) = delete;

  ByteBuffer& buffer() { return buffer_; }
  // Writes the buffer out once it holds a piece. Throws ExportWriteError.
  void writeIfFull() {
    if (buffer_.size() >= kPiece) writeBuffer();
  }
  // Writes the rest and puts a file in place. Throws ExportWriteError.
  void finish();

 private:
  void writeBuffer();

  std::string name_;
  int fd_ = -1;
  bool closeFd_ = false;
  std::optional<ReplacementFile> file_;
  ByteBuffer buffer_;
};

}  // namespace addrlist
