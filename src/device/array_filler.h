#pragma once
// Puts texts one after the other into a fixed array from its start,
// cutting what does not fit: for the small texts of an entry, which need no
// string of their own.
#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "device/copy_bytes.h"

namespace addrlist {

template <std::size_t capacity>
class ArrayFiller {
 public:
  explicit ArrayFiller(std::array<char, capacity>& array) : array_(array) {}
  ArrayFiller& operator<<(std::string_view piece) {
    const std::size_t room = filled_ < capacity ? capacity - filled_ : 0;
    const std::size_t count = std::min(piece.size(), room);
    copyBytes(array_.data() + filled_, piece.data(), count);
    filled_ += count;
    return *this;
  }
  ArrayFiller& operator<<(char ch) {
    if (filled_ < capacity) array_[filled_++] = ch;
    return *this;
  }
  std::string_view text() const { return {array_.data(), filled_}; }

 private:
  std::array<char, capacity>& array_;
  std::size_t filled_ = 0;
};

}  // namespace addrlist
