#pragma once
// Plain texts, which go out as they are: nearly every text of an entry is
// plain ASCII with nothing to quote or escape.
#include <algorithm>
#include <string_view>

#include "device/copy_bytes.h"

namespace addrlist {

// True when every byte of text is its own glyph (32 to 126) and none is one
// of marks. Less 32, the plain bytes are 0 to 94 and all others above,
// unsigned. One pass over every byte, without stopping at the first odd
// one, is what the compiler turns into tests of many bytes a step. With
// cp437::isPlain and one find per mark in its place, callgrind counted 1,827
// instructions a record for the CSV export and 1,976 for vCard, in place
// of 1,776 and 1,909 (100,000 records, 2026-12-25).
template <char... marks>
bool isPlainWithout(std::string_view text) {
  unsigned char largest = 0;
  unsigned char marked = 0;
  for (const char ch : text) {
    largest = std::max(largest, static_cast<unsigned char>(static_cast<unsigned char>(ch) - 32));
    marked = std::max(marked, static_cast<unsigned char>(((ch == marks) || ...)));
  }
  return largest <= 126 - 32 && marked == 0;
}

// Writes text at to as it is and says where it ends.
inline char* putText(char* to, std::string_view text) {
  copyBytes(to, text.data(), text.size());
  return to + text.size();
}

}  // namespace addrlist
