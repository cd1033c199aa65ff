#pragma once
// Code page 437 field texts as the export writes them: as their glyphs in
// UTF-8, as the screen shows them, without the blanks that pad them.
#include <cstddef>
#include <string_view>

namespace addrlist {

// The most bytes that the glyph of one byte takes in UTF-8.
inline constexpr std::size_t kLongestGlyph = 3;

// field without the bytes at its end that show as a blank (32 and 0).
inline std::string_view trimmedField(std::string_view field) {
  std::size_t length = field.size();
  while (length > 0 && (field[length - 1] == ' ' || field[length - 1] == '\0')) --length;
  return field.substr(0, length);
}

// Writes the glyph of byte ch in UTF-8 at to (room for kLongestGlyph) and
// says where it ends.
char* putGlyph(char* to, char ch);

// Writes every byte of text as its glyph in UTF-8 at to (room for
// kLongestGlyph a byte), the control bytes included (byte 27 as U+2190), so
// that no control byte reaches the output; says where they end.
char* putGlyphs(char* to, std::string_view text);

}  // namespace addrlist
