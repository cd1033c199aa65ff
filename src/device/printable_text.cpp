/*
 * Escapes control bytes in one pass; bytes from 128 up pass unchanged.
 */
#include "device/printable_text.h"

namespace addrlist {

std::string printableText(std::string_view text) {
  static constexpr char kHexDigits[] = "0123456789abcdef";
  std::string shown;
  shown.reserve(text.size());
  for (const char ch : text) {
    // Where char is signed, bytes from 128 up would otherwise test below 32.
    const auto b = static_cast<unsigned char>(ch);
    if (b < 32 || b == 127) {
      shown += "\\x";
      shown += kHexDigits[b >> 4];
      shown += kHexDigits[b & 15];
    } else {
      shown += ch;
    }
  }
  return shown;
}

}  // namespace addrlist
