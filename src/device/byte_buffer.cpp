#include "device/byte_buffer.h"

namespace addrlist {

void ByteBuffer::grow(std::size_t count) { bytes_.resize(std::max(2 * bytes_.size(), size_ + count + kSlack)); }

}  // namespace addrlist
