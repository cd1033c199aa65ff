#pragma once
// Plain texts, which go out as they are: nearly every text of an entry is
// plain ASCII with nothing to quote or escape.
#include <algorithm>
#include <string_view>

#include "device/copy_bytes.h"
#include "device/cp437.h"

namespace addrlist {

// True when every byte of text is its own glyph (32 to 126) and none is one
// of marks. A byte "xor" a mark is 0 only for that mark: the text holds
// none when the smallest of those is above 0. A search for the smallest,
// without stopping at the first mark, is what the compiler turns into tests
// of many bytes a step.
template <char... marks>
bool isPlainWithout(std::string_view text) {
  unsigned char nearestMark = 255;
  for (const char ch : text) {
    const auto b = static_cast<unsigned char>(ch);
    ((nearestMark = std::min(nearestMark, static_cast<unsigned char>(b ^ static_cast<unsigned char>(marks)))), ...);
  }
  return cp437::isPlain(text) && nearestMark != 0;
}

// Writes text at to as it is and says where it ends.
inline char* putText(char* to, std::string_view text) {
  copyBytes(to, text.data(), text.size());
  return to + text.size();
}

}  // namespace addrlist
