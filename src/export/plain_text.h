#pragma once
// Plain texts, which go out as they are: nearly every text of an entry is
// plain ASCII with nothing to quote or escape.
#include <string_view>

#include "device/copy_bytes.h"
#include "device/cp437.h"

namespace addrlist {

// True when every byte of text is its own glyph (32 to 126) and none is one
// of marks.
template <char... marks>
bool isPlainWithout(std::string_view text) {
  return cp437::isPlain(text) && ((text.find(marks) == std::string_view::npos) && ...);
}

// Writes text at to as it is and says where it ends.
inline char* putText(char* to, std::string_view text) {
  copyBytes(to, text.data(), text.size());
  return to + text.size();
}

}  // namespace addrlist
