#pragma once
// A growing buffer of bytes for texts that are put together from many
// short pieces, as the fields of a listing line are.
//
// std::string::append calls the library's memcpy for every piece, and for
// pieces of a few bytes the call costs more than the copy; room made with
// std::string::resize, to be written in place, is filled first. Pieces are
// copied here with copyBytes, blanks are stored 32 at a time into slack
// kept after the end, and room is handed out as it is. With std::string in
// its place, scripts/benchmark gave the CSV export 1.9 times cat and the
// vCard export 2.3 to 2.35, in place of 1.8 and 2.2, and while other builds
// ran format 1 1.6 and the vCard export 2.8, in place of 1.4 and 2.56 (two
// runs each on the shared development machine, 2026-12-24).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "device/copy_bytes.h"

namespace addrlist {

class ByteBuffer {
 public:
  ByteBuffer() : bytes_(std::make_unique_for_overwrite<char[]>(kSlack + 256)), capacity_(kSlack + 256) {}
  ByteBuffer(const ByteBuffer& other);
  ByteBuffer& operator=(const ByteBuffer& other);
  ByteBuffer(ByteBuffer&&) noexcept = default;
  ByteBuffer& operator=(ByteBuffer&&) noexcept = default;

  void clear() { size_ = 0; }
  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }
  std::string_view view() const { return {bytes_.get(), size_}; }
  // Makes room for count bytes after the end at once.
  void reserve(std::size_t count) { reserveFor(count); }
  // Removes the first count bytes.
  void dropFront(std::size_t count) {
    count = std::min(count, size_);
    std::memmove(bytes_.get(), bytes_.get() + count, size_ - count);
    size_ -= count;
  }

  // For writing in place: room for up to count bytes after the end (and
  // the slack after them), then grown(written) with the number written.
  char* roomAtEnd(std::size_t count) {
    reserveFor(count);
    return bytes_.get() + size_;
  }
  void grown(std::size_t written) { size_ += written; }

  void append(const char* from, std::size_t count) {
    reserveFor(count);
    copyBytes(bytes_.get() + size_, from, count);
    size_ += count;
  }
  void append(std::string_view text) { append(text.data(), text.size()); }

  // As many blanks as asked, then count bytes from from, with one look at
  // the room.
  void appendBlanksThen(std::size_t blanks, const char* from, std::size_t count) {
    reserveFor(blanks + count);
    char* to = bytes_.get() + size_;
    fillBlanks(to, blanks);
    copyBytes(to + blanks, from, count);
    size_ += blanks + count;
  }

  // Appends count blanks and says where they begin, so that texts can be
  // copied over them.
  char* appendBlanks(std::size_t count) {
    reserveFor(count);
    char* const at = bytes_.get() + size_;
    fillBlanks(at, count);
    size_ += count;
    return at;
  }

 private:
  static constexpr std::size_t kSlack = 32;
  static constexpr char kBlankBlock[kSlack + 1] = "                                ";

  // Whole blocks of blanks: the last one may run into the slack, which
  // nothing reads until it is written again.
  static void fillBlanks(char* to, std::size_t count) {
    for (std::size_t filled = 0; filled < count; filled += kSlack) std::memcpy(to + filled, kBlankBlock, kSlack);
  }

  void reserveFor(std::size_t count) {
    if (size_ + count + kSlack > capacity_) grow(count);
  }
  // Out of line, so that the inline appends stay small.
  void grow(std::size_t count);

  // The room, made without setting its bytes: only those written are read.
  std::unique_ptr<char[]> bytes_;
  std::size_t capacity_;
  std::size_t size_ = 0;
};

}  // namespace addrlist
