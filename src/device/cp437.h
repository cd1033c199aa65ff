#pragma once
// Code page 437: the character set of every text this system stores, shows
// and prints. Texts are byte strings; these functions translate between a
// byte and the glyph it draws, as a Unicode code point or as UTF-8.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace addrlist::cp437 {

// The code point of the glyph that byte b draws, including the pictures of
// the control bytes 1 to 31 and 127. Byte 0 draws as a blank.
char32_t glyphOf(unsigned char b);

// The byte whose glyph is code point c. The control code points U+0000 to
// U+001F and U+007F also stand for their own byte, so that a text written
// with JSON escapes means the same as one written with glyphs.
std::optional<unsigned char> byteOf(char32_t c);

// The UTF-8 form of the glyph of byte b: one to three bytes.
std::string_view glyphUtf8(unsigned char b);

// The most bytes that the glyph of one byte takes in UTF-8.
inline constexpr std::size_t kLongestGlyph = 3;

// True when every byte of text is its own glyph, 32 to 126: such a text is
// the same in UTF-8. Nearly every text the system prints or exports is.
bool isPlain(std::string_view text);

// Copies blocks of 16 bytes from `from` to `to` and says whether they are
// plain, as isPlain says, in one pass over them; the copy is of use only
// then. Whole blocks are what the compiler tests and copies 16 bytes a
// step, with nothing left over to go through one by one; inline, as a
// printer copies every line so.
inline bool copyBlocksIfPlain(char* to, const char* from, std::size_t blocks) {
  unsigned char largest = 0;
  for (std::size_t k = 0; k < blocks * 16; ++k) {
    to[k] = from[k];
    largest = std::max(largest, static_cast<unsigned char>(static_cast<unsigned char>(from[k]) - 32));
  }
  return largest <= 126 - 32;
}

// Writes the glyph of byte ch in UTF-8 at to (room for kLongestGlyph) and
// says where it ends.
char* putGlyph(char* to, char ch);

// Writes every byte of text as its glyph in UTF-8 at to (room for
// kLongestGlyph a byte), the control bytes included (byte 27 as U+2190), so
// that no control byte reaches the output; says where they end. A plain
// text is copied whole.
char* putGlyphs(char* to, std::string_view text);

// The same, appended to out.
void appendGlyphs(std::string& out, std::string_view text);

// Decodes a UTF-8 text into code page 437 bytes; empty when the text is not
// valid UTF-8 or holds a character outside code page 437.
std::optional<std::string> fromUtf8(std::string_view utf8);

// The length of the UTF-8 sequence that begins with lead; 0 when lead
// cannot begin one.
std::size_t utf8SequenceLength(unsigned char lead);

// The code point of one complete UTF-8 sequence; empty when it is malformed.
std::optional<char32_t> decodeUtf8(std::string_view sequence);

// Appends code point c in UTF-8.
void appendUtf8(std::string& out, char32_t c);

}  // namespace addrlist::cp437
