#include "export/glyph_text.h"

#include "console/cp437.h"

namespace addrlist {

std::string_view trimmedField(std::string_view field) {
  std::size_t length = field.size();
  while (length > 0 && (field[length - 1] == ' ' || field[length - 1] == '\0')) --length;
  return field.substr(0, length);
}

void appendGlyphs(std::string& out, std::string_view text) {
  for (const char ch : text) {
    const auto b = static_cast<unsigned char>(ch);
    // Bytes 32 to 126 are their own glyphs; most texts hold nothing else.
    if (b >= 32 && b < 127) {
      out += ch;
    } else {
      out += cp437::glyphUtf8(b);
    }
  }
}

}  // namespace addrlist
