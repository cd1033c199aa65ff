#include "export/glyph_text.h"

#include "device/cp437.h"

namespace addrlist {
namespace {

bool isOwnGlyph(char ch) {
  const auto b = static_cast<unsigned char>(ch);
  return b >= 32 && b < 127;
}

}  // namespace

std::string_view trimmedField(std::string_view field) {
  std::size_t length = field.size();
  while (length > 0 && (field[length - 1] == ' ' || field[length - 1] == '\0')) --length;
  return field.substr(0, length);
}

void appendGlyphs(std::string& out, std::string_view text) {
  while (!text.empty()) {
    // Bytes 32 to 126 are their own glyphs; most texts hold nothing else,
    // and go in with one append.
    std::size_t plain = 0;
    while (plain < text.size() && isOwnGlyph(text[plain])) ++plain;
    out.append(text.data(), plain);
    if (plain == text.size()) return;
    out += cp437::glyphUtf8(static_cast<unsigned char>(text[plain]));
    text.remove_prefix(plain + 1);
  }
}

}  // namespace addrlist
