/*
 * Walks the text once, copying each well-formed, printable UTF-8 sequence whole and turning any
 * other byte into a four-character escape.
 */
#include "device/escaped_text.h"

#include "device/cp437.h"

namespace addrlist {
namespace {

// Byte 27 becomes \x1b: 27 >> 4 is 1, and 27 & 15 is 11, the digit b.
void appendEscape(std::string& out, unsigned char byte) {
  constexpr char kHex[] = "0123456789abcdef";
  out += "\\x";
  out += kHex[byte >> 4];
  out += kHex[byte & 15];
}

bool isControl(char32_t c) { return c < 32 || (c >= 127 && c < 160); }

}  // namespace

std::string escapedText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = cp437::utf8SequenceLength(lead);
    // A sequence cut short by the end of the text counts as malformed.
    const auto c = length == 0 || i + length > text.size() ? std::nullopt : cp437::decodeUtf8(text.substr(i, length));
    if (!c || isControl(*c)) {
      // Escape the lead byte alone: what follows it is looked at afresh.
      appendEscape(out, lead);
      ++i;
      continue;
    }
    out.append(text.substr(i, length));
    i += length;
  }
  return out;
}

}  // namespace addrlist
