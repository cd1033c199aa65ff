/*
 * Turns code page 437 bytes into UTF-8 at the caller's pointer, copying printable ASCII unchanged
 * and taking other glyphs from a table.
 */
#include "export/glyph_text.h"

#include <cstring>

#include "device/cp437.h"

namespace addrlist {
namespace {

bool isOwnGlyph(char ch) {
  const auto b = static_cast<unsigned char>(ch);
  // Byte 127 is a control byte in ASCII, so it needs its glyph too.
  return b >= 32 && b < 127;
}

}  // namespace

char* putGlyph(char* to, char ch) {
  if (isOwnGlyph(ch)) {
    *to = ch;
    return to + 1;
  }
  const std::string_view glyph = cp437::glyphUtf8(static_cast<unsigned char>(ch));
  std::memcpy(to, glyph.data(), glyph.size());
  return to + glyph.size();
}

char* putGlyphs(char* to, std::string_view text) {
  for (const char ch : text) to = putGlyph(to, ch);
  return to;
}

}  // namespace addrlist
