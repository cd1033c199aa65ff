/*
 * Copies and enlarges the buffer's storage, carrying over only the bytes in use.
 */
#include "device/byte_buffer.h"

#include <utility>

namespace addrlist {

ByteBuffer::ByteBuffer(const ByteBuffer& other)
    : bytes_(std::make_unique_for_overwrite<char[]>(other.capacity_)), capacity_(other.capacity_), size_(other.size_) {
  std::memcpy(bytes_.get(), other.bytes_.get(), size_);
}

ByteBuffer& ByteBuffer::operator=(const ByteBuffer& other) {
  // The temporary selects the move assignment, so this does not recurse; if allocation throws, the
  // old content stays.
  if (this != &other) *this = ByteBuffer(other);
  return *this;
}

void ByteBuffer::grow(std::size_t count) {
  // With capacity 288, size 250 and count 10, 292 are needed and doubling gives 576.
  const std::size_t capacity = std::max(2 * capacity_, size_ + count + kSlack);
  std::unique_ptr<char[]> bytes = std::make_unique_for_overwrite<char[]>(capacity);
  std::memcpy(bytes.get(), bytes_.get(), size_);
  bytes_ = std::move(bytes);
  capacity_ = capacity;
}

}  // namespace addrlist
