#include "device/cp437.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace addrlist {
namespace {

// The glyphs of code page 437, sixteen bytes a row, as they stand on the
// screen and on the paper: the pictures of the control bytes first, byte 0
// a blank and byte 255 the no-break space.
const char* const kGlyphRows[16] = {
    " ☺☻♥♦♣♠•◘○◙♂♀♪♫☼",  // 0x00
    "►◄↕‼¶§▬↨↑↓→←∟↔▲▼",  // 0x10
    " !\"#$%&'()*+,-./",  // 0x20
    "0123456789:;<=>?",  // 0x30
    "@ABCDEFGHIJKLMNO",  // 0x40
    "PQRSTUVWXYZ[\\]^_",  // 0x50
    "`abcdefghijklmno",  // 0x60
    "pqrstuvwxyz{|}~⌂",  // 0x70
    "ÇüéâäàåçêëèïîìÄÅ",  // 0x80
    "ÉæÆôöòûùÿÖÜ¢£¥₧ƒ",  // 0x90
    "áíóúñÑªº¿⌐¬½¼¡«»",  // 0xA0
    "░▒▓│┤╡╢╖╕╣║╗╝╜╛┐",  // 0xB0
    "└┴┬├─┼╞╟╚╔╩╦╠═╬╧",  // 0xC0
    "╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀",  // 0xD0
    "αßΓπΣσµτΦΘΩδ∞φε∩",  // 0xE0
    "≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0",  // 0xF0
};

// The 256 glyphs of the table, each in UTF-8, in byte order.
std::vector<std::string> expectedGlyphs() {
  std::vector<std::string> glyphs;
  for (const char* row : kGlyphRows) {
    for (const std::string text = row; const char ch : text) {
      const bool continues = (static_cast<unsigned char>(ch) & 0xC0) == 0x80;
      if (continues) {
        glyphs.back().push_back(ch);
      } else {
        glyphs.emplace_back(1, ch);
      }
    }
  }
  return glyphs;
}

std::string glyphsOf(std::string_view text, const std::vector<std::string>& glyphs) {
  std::string utf8;
  for (const char ch : text) utf8 += glyphs[static_cast<unsigned char>(ch)];
  return utf8;
}

TEST(Cp437, EveryByteDrawsItsGlyphAndTheGlyphReadsBackAsTheByte) {
  const std::vector<std::string> glyphs = expectedGlyphs();
  ASSERT_EQ(glyphs.size(), 256U);
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    EXPECT_EQ(cp437::glyphUtf8(byte), glyphs[byte]) << "byte " << b;
    EXPECT_LE(cp437::glyphUtf8(byte).size(), cp437::kLongestGlyph) << "byte " << b;
    // Byte 0 draws as a blank, and a blank is byte 32.
    const std::string back(1, static_cast<char>(b == 0 ? 32 : b));
    EXPECT_EQ(cp437::fromUtf8(glyphs[byte]), back) << "byte " << b;
    EXPECT_EQ(cp437::byteOf(cp437::glyphOf(byte)), static_cast<unsigned char>(back[0])) << "byte " << b;
  }
}

// The context file writes byte 0 as U+0000, and JSON escapes write the
// other control bytes as their own code points: they read back as bytes.
TEST(Cp437, ControlCodePointsReadAsTheirOwnBytes) {
  for (int b = 0; b < 128; ++b) {
    if (b >= 32 && b < 127) continue;
    EXPECT_EQ(cp437::fromUtf8(std::string(1, static_cast<char>(b))), std::string(1, static_cast<char>(b))) << b;
  }
  EXPECT_EQ(cp437::fromUtf8("\u00C7\u00A0"), std::optional<std::string>("\x80\xff"));
  EXPECT_EQ(cp437::fromUtf8("\u20AC"), std::nullopt) << "the euro sign is no glyph of the set";
  EXPECT_EQ(cp437::fromUtf8("\xC3"), std::nullopt) << "a cut sequence";
}

// Plain texts are copied whole; a byte that is not plain must become its
// glyph wherever it stands in a text, first, last or in between, in a text
// of any length. The bytes next to the plain ones (31 and 127, 32 and 126)
// and those from 128 up are where a test of many bytes a step can slip.
TEST(Cp437, TextsBecomeTheirGlyphsWhereverAnOddByteStands) {
  const std::vector<std::string> glyphs = expectedGlyphs();
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  std::vector<std::string> texts = {"", " ", "~", all};
  for (std::size_t length = 1; length <= 70; ++length) {
    std::string plain(length, 'a');
    plain.front() = ' ';
    plain.back() = '~';
    texts.push_back(plain);
    for (std::size_t at = 0; at < length; ++at) {
      for (const char odd : {'\x00', '\x0a', '\x1f', '\x7f', '\x80', '\xc4', '\xff'}) {
        std::string text = plain;
        text[at] = odd;
        texts.push_back(text);
      }
    }
  }
  for (const std::string& text : texts) {
    const std::string expected = glyphsOf(text, glyphs);
    std::string put(text.size() * cp437::kLongestGlyph, '\0');
    put.resize(static_cast<std::size_t>(cp437::putGlyphs(put.data(), text) - put.data()));
    ASSERT_EQ(put, expected) << "putGlyphs of a text of " << text.size();
    std::string appended = "head";
    cp437::appendGlyphs(appended, text);
    ASSERT_EQ(appended, "head" + expected) << "appendGlyphs of a text of " << text.size();
    ASSERT_EQ(cp437::isPlain(text), expected == text) << "isPlain of a text of " << text.size();
  }
}

// Whole blocks of 16 bytes are copied as they are and tested in the same
// pass: one byte that is not plain, wherever it stands in any block, makes
// the copy of no use; the plain bytes next to the others (32 and 126) do
// not.
TEST(Cp437, BlocksAreCopiedAndTestedForPlainText) {
  for (std::size_t blocks = 1; blocks <= 4; ++blocks) {
    std::string plain(blocks * 16, 'a');
    plain.front() = ' ';
    plain.back() = '~';
    std::string copy(plain.size(), '\0');
    ASSERT_TRUE(cp437::copyBlocksIfPlain(copy.data(), plain.data(), blocks)) << blocks << " blocks";
    ASSERT_EQ(copy, plain);
    for (std::size_t at = 0; at < plain.size(); ++at) {
      for (const char odd : {'\x00', '\x0a', '\x1f', '\x7f', '\x80', '\xff'}) {
        std::string text = plain;
        text[at] = odd;
        ASSERT_FALSE(cp437::copyBlocksIfPlain(copy.data(), text.data(), blocks)) << blocks << " blocks, byte " << at;
      }
    }
  }
}

}  // namespace
}  // namespace addrlist
