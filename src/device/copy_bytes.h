#pragma once
// Copying the short texts a listing is made of. For a piece of a few bytes
// a call of the library's memcpy costs more than the copy; pieces of up to
// 32 bytes are copied with fixed-size moves of 1 to 16 bytes that may
// overlap, which the compiler turns into a few instructions. With std::copy
// (a call of memmove) in its place, scripts/benchmark gave the CSV export
// 2.0 to 2.25 times cat and the vCard export 2.4 to 2.55, in place of 1.8
// and 2.2 (two runs each on the shared development machine, 2026-12-24).
#include <cstddef>
#include <cstring>

namespace addrlist {
namespace detail {

// count is between block and twice block: the first and the last block
// bytes cover it.
template <std::size_t block>
inline void copyOverlapping(char* to, const char* from, std::size_t count) {
  char head[block];
  char tail[block];
  std::memcpy(head, from, block);
  std::memcpy(tail, from + count - block, block);
  std::memcpy(to, head, block);
  std::memcpy(to + count - block, tail, block);
}

}  // namespace detail

inline void copyBytes(char* to, const char* from, std::size_t count) {
  if (count > 32) {
    std::memcpy(to, from, count);
  } else if (count >= 16) {
    detail::copyOverlapping<16>(to, from, count);
  } else if (count >= 8) {
    detail::copyOverlapping<8>(to, from, count);
  } else if (count >= 4) {
    detail::copyOverlapping<4>(to, from, count);
  } else if (count > 0) {
    to[0] = from[0];
    to[count / 2] = from[count / 2];
    to[count - 1] = from[count - 1];
  }
}

}  // namespace addrlist
