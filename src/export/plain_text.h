#pragma once
// Plain texts, which go out as they are: nearly every text of an entry is
// plain ASCII with nothing to quote or escape.
#include <algorithm>
#include <string_view>

#include "device/copy_bytes.h"

namespace addrlist {

// True when every byte of text is its own glyph (32 to 126) and none is one
// of marks. Less 32, the plain bytes are 0 to 94 and all others above,
// unsigned: a text is plain when the largest of its bytes so taken is at
// most 94. A byte "xor" a mark is 0 only for that mark: the text holds
// none when the smallest of those is above 0. Searches for the largest and
// the smallest, without stopping at the first odd byte, are what the
// compiler turns into tests of many bytes a step.
template <char... marks>
bool isPlainWithout(std::string_view text) {
  unsigned char largest = 0;
  unsigned char nearestMark = 255;
  for (const char ch : text) {
    const auto b = static_cast<unsigned char>(ch);
    largest = std::max(largest, static_cast<unsigned char>(b - 32));
    ((nearestMark = std::min(nearestMark, static_cast<unsigned char>(b ^ static_cast<unsigned char>(marks)))), ...);
  }
  return largest <= 126 - 32 && nearestMark != 0;
}

// Writes text at to as it is and says where it ends.
inline char* putText(char* to, std::string_view text) {
  copyBytes(to, text.data(), text.size());
  return to + text.size();
}

}  // namespace addrlist
